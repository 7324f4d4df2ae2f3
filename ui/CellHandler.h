#pragma once
// One reused list cell: the cell object, its rectangle and the data index it shows (-1 for a
// free cell).
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace QX {

class CellHandler {
public:
    explicit CellHandler(engine::GameObject* cell);

    int dataIndex() const { return m_DataIndex; }
    void set_dataIndex(int index) { m_DataIndex = index; }
    engine::RectTransform* root() const { return m_Root.get(); }
    void set_handlerObjcet(engine::GameObject* cell);

    // Centred on the position, relative to the centre of the content.
    void UpdatePosition(engine::Vector2 position);
    // Active while it shows an index; the switch is written only when it changes.
    void UpdateActivityState();
    void ChangeGameObjectState(bool state);

private:
    engine::Ref<engine::GameObject> m_HandlerObject;
    engine::Ref<engine::RectTransform> m_Root;
    int m_DataIndex = 0;
};

// A cell wrapper whose placing also gives the cell its plain scale back.
class CellHandlerTask : public CellHandler {
public:
    using CellHandler::CellHandler;
    void UpdatePosition(engine::Vector2 position);
};

} // namespace QX
