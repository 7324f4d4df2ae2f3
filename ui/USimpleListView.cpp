/*
 * Registers the list and its alignment; the layout comes from SingleLineLayout.
 */
#include "ui/USimpleListView.h"

#include "engine/types/TypeRegistry.h"

ENGINE_CLASS(QX::USimpleListView, QX::IUListView) {
    c.Field<QX::Alignment>("alignment", &QX::USimpleListView::alignment);
}
