/*
 * Registers the grid list as an IUListView with its two int limits.
 */
#include "ui/UGridListView.h"

#include "engine/types/TypeRegistry.h"

ENGINE_CLASS(QX::UGridListView, QX::IUListView) {
    c.Field<int>("m_MaxRow", &QX::UGridListView::m_MaxRow);
    c.Field<int>("m_MaxCol", &QX::UGridListView::m_MaxCol);
}
