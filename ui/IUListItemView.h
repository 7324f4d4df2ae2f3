#pragma once
// The base component on the root of every list cell template; it tells the list how big a
// cell is.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace QX {

class IUListItemView : public engine::MonoBehaviour {
public:
    // The size of the cell's own rectangle; a layout may answer per index.
    virtual engine::Vector2 GetItemSize(int index);
    engine::RectTransform* rectTransform();

private:
    engine::Ref<engine::RectTransform> m_RectTransform;
};

class UListItemView : public IUListItemView {};

} // namespace QX
