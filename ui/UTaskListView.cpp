/*
 * Registers the task grid with its row and column limits; GridLayout does the layout.
 */
#include "ui/UTaskListView.h"

#include "engine/types/TypeRegistry.h"

ENGINE_CLASS(QX::UTaskListView, QX::IUTaskListView) {
    c.Field<int>("m_MaxRow", &QX::UTaskListView::m_MaxRow);
    c.Field<int>("m_MaxCol", &QX::UTaskListView::m_MaxCol);
}
