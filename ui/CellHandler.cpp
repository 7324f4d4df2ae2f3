/*
 * Keeps a cell object and its rectangle together as a pair, so a list can place the cell and
 * switch it on or off from its data index.
 */
#include "ui/CellHandler.h"

namespace QX {

CellHandler::CellHandler(engine::GameObject* cell) { set_handlerObjcet(cell); }

void CellHandler::set_handlerObjcet(engine::GameObject* cell) {
    m_HandlerObject = cell;
    m_Root = cell ? &engine::EnsureRectTransform(*cell) : nullptr;
}

void CellHandler::UpdatePosition(engine::Vector2 position) {
    engine::RectTransform* rect = m_Root.get();
    if (!rect) return;
    const engine::Vector2 centre{0.5f, 0.5f};
    rect->set_anchorMin(centre);
    rect->set_anchorMax(centre);
    rect->set_pivot(centre);
    rect->set_anchoredPosition(position);
}

// This hides the base method and is not virtual: a call through a CellHandler pointer or reference
// leaves the scale alone.
void CellHandlerTask::UpdatePosition(engine::Vector2 position) {
    CellHandler::UpdatePosition(position);
    if (engine::RectTransform* rect = root()) rect->transform().set_localScale(engine::Vector3::one());
}

// Index 0 counts as shown, and it is also a new handler's starting value.
void CellHandler::UpdateActivityState() { ChangeGameObjectState(m_DataIndex >= 0); }

void CellHandler::ChangeGameObjectState(bool state) {
    engine::GameObject* cell = m_HandlerObject.get();
    if (cell && cell->activeSelf() != state) cell->SetActive(state);
}

} // namespace QX
