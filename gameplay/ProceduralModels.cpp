/*
 * Turns the numeric fields of item, shape and knife components into meshes when the component
 * wakes. Each Awake writes its fields into a text key and asks one shared cache for the result, so
 * the mesh builder runs only when no living model holds a mesh for that key. The cache keeps weak
 * pointers, and the strong one sits in the model's own member, so a mesh lasts as long as some
 * user does. The meshes then go to mesh filters, on the object itself or on its children.
 */
#include "gameplay/ProceduralModels.h"

#include <map>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/render/RenderFields.h"
#include "engine/types/TypeRegistry.h"
#include "framework/Log.h"
#include "gameplay/Fruit.h"
#include "resources/MeshRecipe.h"

ENGINE_CLASS(QX::ItemModel, engine::MonoBehaviour) {
    c.Field("m_Shape", &QX::ItemModel::m_Shape);
    c.Field("m_Length", &QX::ItemModel::m_Length);
    c.Field("m_Width", &QX::ItemModel::m_Width);
    c.Field("m_Height", &QX::ItemModel::m_Height);
    c.Field("m_Front", &QX::ItemModel::m_Front);
    c.Field("m_Roundness", &QX::ItemModel::m_Roundness);
    c.Field("m_Pieces", &QX::ItemModel::m_Pieces);
    c.Field("m_Outer", &QX::ItemModel::m_Outer);
    c.Field("m_Inner", &QX::ItemModel::m_Inner);
    c.Field("m_Material", &QX::ItemModel::m_Material);
}

ENGINE_CLASS(QX::ProceduralMesh, engine::MonoBehaviour) {
    c.Field("m_Kind", &QX::ProceduralMesh::m_Kind);
    c.Field("m_Size", &QX::ProceduralMesh::m_Size);
    c.Field("m_Seed", &QX::ProceduralMesh::m_Seed);
    c.Field("m_RailWidth", &QX::ProceduralMesh::m_RailWidth);
    c.Field("m_RailHeight", &QX::ProceduralMesh::m_RailHeight);
    c.Field("m_Colour", &QX::ProceduralMesh::m_Colour);
    c.Field("m_Colour2", &QX::ProceduralMesh::m_Colour2);
}

ENGINE_CLASS(QX::KnifeModel, engine::MonoBehaviour) {
    c.Field("m_BladeLength", &QX::KnifeModel::m_BladeLength);
    c.Field("m_BladeWidth", &QX::KnifeModel::m_BladeWidth);
    c.Field("m_Thickness", &QX::KnifeModel::m_Thickness);
    c.Field("m_Tip", &QX::KnifeModel::m_Tip);
    c.Field("m_Curve", &QX::KnifeModel::m_Curve);
    c.Field("m_Serrations", &QX::KnifeModel::m_Serrations);
    c.Field("m_HandleLength", &QX::KnifeModel::m_HandleLength);
    c.Field("m_HandleRadius", &QX::KnifeModel::m_HandleRadius);
    c.Field("m_GuardWidth", &QX::KnifeModel::m_GuardWidth);
    c.Field("m_Blade", &QX::KnifeModel::m_Blade);
    c.Field("m_Edge", &QX::KnifeModel::m_Edge);
    c.Field("m_Handle", &QX::KnifeModel::m_Handle);
    c.Field("m_Guard", &QX::KnifeModel::m_Guard);
}

namespace QX {

// Both meshes come from one build and are cached as a pair, so two knives that differ only in
// handle colour share neither.
struct KnifeModel::Parts {
    std::shared_ptr<engine::Mesh> blade;
    std::shared_ptr<engine::Mesh> handle;
};

// Parallel lists: meshes[i] is shown at centres[i] in the item's local space, so both must grow
// together.
struct ItemModel::Slices {
    std::vector<std::shared_ptr<engine::Mesh>> meshes;
    std::vector<engine::Vector3> centres;
};

namespace {

// The pieces' colliders stay out of the knife's rays, which look for the whole item.
constexpr int kIgnoreRaycastLayer = 2;

// Built meshes by what they were built from, kept while a model uses them.
template <typename T>
std::shared_ptr<T> Shared(const std::string& key, const std::function<std::shared_ptr<T>()>& build) {
    // Each T has its own map, so equal keys of different model types cannot collide.
    static std::map<std::string, std::weak_ptr<T>> built;
    // A new key inserts an empty weak pointer and a dropped mesh leaves an expired one; both lock
    // to null and lead to a build.
    if (auto found = built[key].lock()) return found;
    std::shared_ptr<T> made = build();
    built[key] = made;
    return made;
}

// The piece count is left out because it goes to the slicer, not into the shape. The values are
// matched by position, so their order must follow the recipe's members.
engine::ItemShape ShapeOf(const ItemModel& model) {
    ItemMeshRecipe recipe{model.m_Shape, model.m_Length,    model.m_Width, model.m_Height,
                          model.m_Front, model.m_Roundness, model.m_Outer, model.m_Inner};
    return recipe.Shape();
}

std::ostream& operator<<(std::ostream& out, const engine::Color& c) {
    return out << c.r << ',' << c.g << ',' << c.b << ',' << c.a;
}

} // namespace

// Every field that changes the meshes must appear here, or models that differ in it would get each
// other's slices. The spaces keep neighbours apart: 1 then 12 must not read like 11 then 2. The
// material is absent because it is set on each renderer and leaves the mesh alone. Numbers carry
// the stream's default six significant digits, so smaller differences share a mesh.
std::string ItemModel::Key() const {
    std::ostringstream key;
    key << m_Shape << ' ' << m_Length << ' ' << m_Width << ' ' << m_Height << ' ' << m_Front << ' ' << m_Roundness
        << ' ' << m_Pieces << ' ' << m_Outer << ' ' << m_Inner;
    return key.str();
}

void ItemModel::Awake() {
    // A copy of a live item already holds its pieces.
    if (transform().Find("Piece0")) return;
    m_Slices = Shared<const Slices>(Key(), [this] {
        auto slices = std::make_shared<Slices>();
        // A count of 0 or less still gives one piece.
        for (engine::ItemPiece& piece : engine::MeshBuilder::SlicedItem(ShapeOf(*this), std::max(m_Pieces, 1))) {
            slices->meshes.push_back(std::make_shared<engine::Mesh>(std::move(piece.mesh)));
            slices->centres.push_back(piece.centre);
        }
        return std::shared_ptr<const Slices>(std::move(slices));
    });
    // Slices touch their neighbours: a released one spinning from the cut's push would strike
    // them and be kicked many times faster than the push sends it, up into the camera.
    engine::Physics::IgnoreLayerCollision(kIgnoreRaycastLayer, kIgnoreRaycastLayer);
    auto* root = gameObject().GetComponent<FruitItemRootObj>();
    // The list is refilled below with the new pieces, so entries already in it must go first or
    // the count would include them.
    if (root) root->m_ItemChild.clear();
    for (std::size_t i = 0; i < m_Slices->meshes.size(); ++i) {
        engine::GameObject* piece = engine::GameObject::Create("Piece" + std::to_string(i), &transform());
        piece->set_layer(kIgnoreRaycastLayer);
        piece->transform().set_localPosition(m_Slices->centres[i]);
        // The mesh is shared with every item of the same key, so changing it in place would show
        // on all of them.
        piece->AddComponent<engine::MeshFilter>()->set_sharedMesh(m_Slices->meshes[i]);
        piece->AddComponent<engine::MeshRenderer>()->set_sharedMaterial(m_Material);
        auto* box = piece->AddComponent<engine::BoxCollider>();
        box->set_size(m_Slices->meshes[i]->bounds().size());
        // Kinematic bodies ignore forces and gravity, so the pieces hold together as an item until
        // something clears this flag.
        piece->AddComponent<engine::Rigidbody>()->set_isKinematic(true);
        if (root) root->m_ItemChild.emplace_back(piece);
    }
    if (root) root->m_ChildCount = static_cast<int>(root->m_ItemChild.size());
    // The whole item's box overlaps its pieces; as a trigger it still reports contacts but pushes
    // nothing. Width and height are measured from the middle and so doubled, while length is
    // already the full extent: 0.5, 0.4 and 3 give a box of 1 by 0.8 by 3.
    if (auto* whole = gameObject().GetComponent<engine::BoxCollider>()) {
        whole->set_isTrigger(true);
        whole->set_size({m_Width * 2, m_Height * 2, m_Length});
    }
}

// Holds the fields of all kinds, even those the chosen kind ignores, so two boxes with different
// seeds are built separately.
std::string ProceduralMesh::Key() const {
    std::ostringstream key;
    key << m_Kind << ' ' << m_Size.x << ' ' << m_Size.y << ' ' << m_Size.z << ' ' << m_Seed << ' ' << m_RailWidth << ' '
        << m_RailHeight << ' ' << m_Colour << ' ' << m_Colour2;
    return key.str();
}

void ProceduralMesh::Awake() {
    namespace build = engine::MeshBuilder;
    const engine::Color32 colour = engine::Color32::From(m_Colour);
    m_Mesh = Shared<engine::Mesh>(Key(), [this, colour] {
        const engine::Vector3 s = m_Size;
        // m_Size holds full extents, so builders that take a radius get half: an ellipsoid of size
        // 2, 1, 1 has radii 1, 0.5, 0.5. Cylinder, capsule and quad ignore z, a road ignores y,
        // and a rock uses only x. A kind that matches no name here becomes a box.
        engine::Mesh mesh = m_Kind == "Ellipsoid"  ? build::Ellipsoid(s * 0.5f, 24, 16, colour)
                            : m_Kind == "Cylinder" ? build::Cylinder(s.x * 0.5f, s.y, 24, colour)
                            : m_Kind == "Capsule"  ? build::Capsule(s.x * 0.5f, s.y, 24, colour)
                            : m_Kind == "Quad"     ? build::Quad(s.x, s.y, colour)
                            : m_Kind == "Road"     ? build::RoadStrip(s.x, s.z, m_RailWidth, m_RailHeight, colour,
                                                                      engine::Color32::From(m_Colour2))
                            : m_Kind == "Rock"     ? build::Rock(s.x * 0.5f, static_cast<std::uint32_t>(m_Seed), colour)
                                                   : build::Box(s, colour);
        return std::make_shared<engine::Mesh>(std::move(mesh));
    });
    // A filter already on the object is reused and its mesh replaced. The renderer and its
    // material are left to the object's own set-up.
    auto* filter = gameObject().GetComponent<engine::MeshFilter>();
    if (!filter) filter = gameObject().AddComponent<engine::MeshFilter>();
    filter->set_sharedMesh(m_Mesh);
}

std::string KnifeModel::Key() const {
    std::ostringstream key;
    key << m_BladeLength << ' ' << m_BladeWidth << ' ' << m_Thickness << ' ' << m_Tip << ' ' << m_Curve << ' '
        << m_Serrations << ' ' << m_HandleLength << ' ' << m_HandleRadius << ' ' << m_GuardWidth << ' ' << m_Blade
        << ' ' << m_Edge << ' ' << m_Handle << ' ' << m_Guard;
    return key.str();
}

// Fills children that already exist and creates none, unlike the item model, so waking a copy
// again merely sets the same meshes.
void KnifeModel::Awake() {
    m_Parts = Shared<const Parts>(Key(), [this] {
        engine::KnifeShape shape;
        shape.bladeLength = m_BladeLength;
        shape.bladeWidth = m_BladeWidth;
        shape.thickness = m_Thickness;
        shape.tip = m_Tip;
        shape.curve = m_Curve;
        shape.serrations = m_Serrations;
        shape.handleLength = m_HandleLength;
        shape.handleRadius = m_HandleRadius;
        shape.guardWidth = m_GuardWidth;
        shape.blade = engine::Color32::From(m_Blade);
        shape.edge = engine::Color32::From(m_Edge);
        shape.handle = engine::Color32::From(m_Handle);
        shape.guard = engine::Color32::From(m_Guard);
        engine::KnifeParts parts = engine::MeshBuilder::Knife(shape);
        auto made = std::make_shared<Parts>();
        made->blade = std::make_shared<engine::Mesh>(std::move(parts.blade));
        made->handle = std::make_shared<engine::Mesh>(std::move(parts.handle));
        return std::shared_ptr<const Parts>(made);
    });
    // A missing child is skipped, so a knife lacking one part still shows the other.
    const auto place = [](engine::Transform* part, const std::shared_ptr<engine::Mesh>& mesh) {
        if (!part) return;
        auto* filter = part->gameObject().GetComponent<engine::MeshFilter>();
        if (!filter) filter = part->gameObject().AddComponent<engine::MeshFilter>();
        filter->set_sharedMesh(mesh);
    };
    place(transform().Find("dao"), m_Parts->blade);
    // The blade's child is found by name but the handle's by position, so reordering the children
    // moves the handle mesh. The blade's child must not be second, as the handle is placed last
    // and would replace its mesh.
    place(transform().childCount() > 1 ? transform().GetChild(1) : nullptr, m_Parts->handle);
}

} // namespace QX
