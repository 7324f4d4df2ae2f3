#pragma once
// The still-life scenes after a won level, each acting when its display object is switched
// on: the player's own collected items fall into a juicer, a seasoning bottle or a snack box
// (Juicer), gold items, chocolates or sweets fill a gift box (GiftBox), pizza drops into a
// carton (Carton), and sweets land on a dessert plate (DessertPlate). An item's mesh is the
// entry of its place within its kind; its material is the asset named after it plus "Mat".
// A kind the player owns none of leaves its items hidden.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/routine/Routine.h"
#include "resources/ResLoader.h"

namespace QX {

class FruitInfo;

class Juicer : public engine::MonoBehaviour {
public:
    void OnEnable() override;

    std::vector<engine::Ref<engine::GameObject>> m_Item;
    std::vector<engine::Ref<engine::Transform>> m_Transform;
    std::vector<std::shared_ptr<engine::Mesh>> m_Mesh;
    std::vector<std::shared_ptr<engine::Material>> m_JuicerMat;
    engine::Ref<engine::MeshRenderer> m_JuicerMesh;
    std::shared_ptr<ResLoader> m_ResLoader;

    static constexpr const char* kColourKey = "JuicerColor";
    static constexpr float kShowTime = 3.2f;

private:
    engine::Routine CleanUp(bool removeColliders);
};

class GiftBox : public engine::MonoBehaviour {
public:
    void OnEnable() override;

    std::vector<engine::Ref<engine::GameObject>> m_Item;
    std::vector<engine::Ref<engine::GameObject>> m_ChocolateItem;
    std::vector<engine::Ref<engine::GameObject>> m_SweetItem;
    std::vector<engine::Ref<engine::Transform>> m_Transform;
    std::vector<engine::Ref<engine::Transform>> m_ChocolateTransform;
    std::vector<std::shared_ptr<engine::Mesh>> m_Mesh;
    std::vector<std::shared_ptr<engine::Mesh>> m_SweetMesh;
    std::shared_ptr<ResLoader> m_ResLoader;

    static constexpr float kShowTime = 3;

private:
    engine::Routine CleanUp();
};

class Carton : public engine::MonoBehaviour {
public:
    void OnEnable() override;

    std::vector<engine::Ref<engine::GameObject>> m_Item;
    std::vector<engine::Ref<engine::Transform>> m_Transform;
    std::vector<std::shared_ptr<engine::Mesh>> m_Mesh;
    std::shared_ptr<ResLoader> m_ResLoader;

private:
    void DropItems();
    engine::Routine CleanUp();
};

class DessertPlate : public engine::MonoBehaviour {
public:
    void OnEnable() override;

    std::vector<engine::Ref<engine::Transform>> m_Item;
    std::vector<engine::Ref<engine::GameObject>> m_Sweet;

private:
    void PlaceSweets();
};

} // namespace QX
