/*
 * Checks the shapes that MeshBuilder generates, and the rules by which Mesh accepts triangles and
 * works out normals. The geometry is tested by its properties: which way faces point, how large
 * the bounds are, how pieces join and where colours go. Two helpers compare each triangle's
 * winding with the direction from the middle of the shape and with the stored normals. Nothing
 * here needs a GL context, since the tests read only the mesh data.
 */
#include "engine/render/MeshBuilder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace engine {
namespace {

// Averages the vertices, which gives a point inside a convex solid even if the vertices are spread
// unevenly. The mesh must have at least one vertex, as the sum is divided by their count.
Vector3 Centroid(const Mesh& mesh) {
    Vector3 sum;
    for (Vector3 v : mesh.vertices()) sum += v;
    return sum / static_cast<float>(mesh.vertexCount());
}

// Every triangle of a convex closed shape faces away from its middle, and its vertices'
// normals agree with the way it faces: a flipped winding shows as an inside-out surface.
void ExpectOutwardFacing(const Mesh& mesh, const std::string& what) {
    Vector3 middle = Centroid(mesh);
    std::vector<std::uint32_t> tris = mesh.triangles();
    ASSERT_FALSE(tris.empty()) << what;
    ASSERT_EQ(mesh.normals().size(), mesh.vertices().size()) << what;
    int wrong = 0;
    for (std::size_t i = 0; i < tris.size(); i += 3) {
        Vector3 a = mesh.vertices()[tris[i]], b = mesh.vertices()[tris[i + 1]], c = mesh.vertices()[tris[i + 2]];
        // With this winding the cross product points out of the visible side, and its length is
        // twice the triangle's area.
        Vector3 face = Vector3::Cross(b - a, c - a);
        // Triangles squeezed to almost nothing, such as those where a round shape closes to a
        // point, have no reliable direction. The limit applies to the squared length.
        if (face.SqrMagnitude() < 1e-12f) continue;
        Vector3 centre = (a + b + c) / 3;
        if (Vector3::Dot(face, centre - middle) <= 0) ++wrong;
        if (Vector3::Dot(face, mesh.normals()[tris[i]]) <= 0) ++wrong;
    }
    EXPECT_EQ(wrong, 0) << what;
}

TEST(MeshBuilder, ConvexPrimitivesFaceOutwards) {
    // Each mesh is built only when its case runs. The item lambdas return a copy of one piece's
    // mesh, so it outlives the temporary list of pieces.
    const std::pair<const char*, std::function<Mesh()>> cases[] = {
        {"box",
         [] {
             return MeshBuilder::Box({1, 2, 3});
         }},
        {"ellipsoid",
         [] {
             return MeshBuilder::Ellipsoid({0.5f, 1, 0.3f});
         }},
        {"cylinder", [] { return MeshBuilder::Cylinder(0.4f, 2); }},
        {"capsule", [] { return MeshBuilder::Capsule(0.3f, 1.5f); }},
        {"rounded item piece", [] { return MeshBuilder::SlicedItem(ItemShape::Rounded(1, 0.3f), 1)[0].mesh; }},
        {"bar item piece", [] { return MeshBuilder::SlicedItem(ItemShape::Bar(1, 0.3f, 0.2f), 1)[0].mesh; }},
        {"middle slice", [] { return MeshBuilder::SlicedItem(ItemShape::Tapered(1, 0.1f, 0.3f), 5)[2].mesh; }},
    };
    for (const auto& [name, build] : cases) ExpectOutwardFacing(build(), name);
}

TEST(MeshBuilder, BladeFacesPointAwayFromItsMiddlePlane) {
    KnifeShape serrated;
    serrated.serrations = 9;
    for (const KnifeShape& shape : {KnifeShape{}, serrated}) {
        Mesh blade = MeshBuilder::Knife(shape).blade;
        std::vector<std::uint32_t> tris = blade.triangles();
        int flatFaces = 0;
        for (std::size_t i = 0; i < tris.size(); i += 3) {
            Vector3 a = blade.vertices()[tris[i]], b = blade.vertices()[tris[i + 1]], c = blade.vertices()[tris[i + 2]];
            Vector3 face = Vector3::Cross(b - a, c - a);
            if (face.SqrMagnitude() < 1e-14f) continue;
            EXPECT_GT(Vector3::Dot(face, blade.normals()[tris[i]]), 0) << "triangle " << i / 3;
            Vector3 n = face.Normalized();
            // A serrated blade is not convex, so its centroid says little about which way is out.
            // Only faces within about 26 degrees of the z axis are compared with the middle plane
            // z = 0; the slanted ones along the edge are left to the normal check above.
            if (std::fabs(n.z) < 0.9f) continue;
            ++flatFaces;
            EXPECT_GT(n.z * (a.z + b.z + c.z), 0) << "triangle " << i / 3;
        }
        // Guards against the filter skipping each triangle, in which case the loop would have
        // proved nothing about the flat sides.
        EXPECT_GT(flatFaces, 0);
    }
}

TEST(MeshBuilder, BoxBoundsMatchItsSize) {
    Mesh box = MeshBuilder::Box({1, 2, 3});
    EXPECT_EQ(box.bounds().size(), Vector3(1, 2, 3));
    EXPECT_EQ(box.bounds().center, Vector3(0, 0, 0));
}

TEST(MeshBuilder, SlicedItemPiecesRunFrontToBackAndCoverTheLength) {
    const int counts[] = {5, 8, 12};
    for (int n : counts) {
        ItemShape shape = ItemShape::Bar(2.4f, 0.3f, 0.2f);
        std::vector<ItemPiece> pieces = MeshBuilder::SlicedItem(shape, n);
        ASSERT_EQ(pieces.size(), static_cast<std::size_t>(n));
        // The item is centred, so its front is at 2.4 / 2 = 1.2, and the edge moves back by one
        // piece length each time. For five pieces it goes 1.2, 0.72, 0.24, -0.24, -0.72 and ends
        // at -1.2.
        float frontEdge = 1.2f;
        for (const ItemPiece& piece : pieces) {
            Bounds b = piece.mesh.bounds();
            // The mesh is placed around the piece's own centre, so the centre is added to get a
            // position along the whole item.
            EXPECT_NEAR(piece.centre.z + b.max().z, frontEdge, 1e-4f) << n;
            EXPECT_NEAR(b.size().z, 2.4f / n, 1e-4f) << n;
            frontEdge -= 2.4f / n;
        }
        EXPECT_NEAR(frontEdge, -1.2f, 1e-4f);
    }
}

TEST(MeshBuilder, OnlyCutFacesTakeTheInnerColour) {
    ItemShape shape = ItemShape::Bar(1, 0.3f, 0.3f);
    shape.outer = Color32(200, 0, 0, 255);
    shape.inner = Color32(255, 240, 200, 255);
    std::vector<ItemPiece> pieces = MeshBuilder::SlicedItem(shape, 3);
    // A sign of 1 counts the vertices on the end facing front, and -1 those on the end facing
    // back.
    auto innerOnSide = [&](const Mesh& m, float sign) {
        // Vertices of a flat cap face straight along z; count those in the inner colour.
        int count = 0;
        for (std::size_t i = 0; i < m.vertices().size(); ++i) {
            if (m.colors32()[i] == shape.inner && m.normals()[i].z * sign > 0.99f) ++count;
        }
        return count;
    };
    EXPECT_EQ(innerOnSide(pieces[0].mesh, 1), 0);  // the item's own front end
    EXPECT_GT(innerOnSide(pieces[0].mesh, -1), 0); // cut behind the first piece
    EXPECT_GT(innerOnSide(pieces[1].mesh, 1), 0);
    EXPECT_GT(innerOnSide(pieces[1].mesh, -1), 0);
    EXPECT_EQ(innerOnSide(pieces[2].mesh, -1), 0); // the item's own back end
}

TEST(MeshBuilder, RocksOfTheSameSeedMatchAndOthersDiffer) {
    Mesh a = MeshBuilder::Rock(0.5f, 7), b = MeshBuilder::Rock(0.5f, 7), c = MeshBuilder::Rock(0.5f, 8);
    EXPECT_EQ(a.vertices(), b.vertices());
    EXPECT_NE(a.vertices(), c.vertices());
}

TEST(MeshBuilder, KnifeBladeRisesFromTheHandle) {
    KnifeShape shape;
    shape.bladeLength = 1.5f;
    shape.guardWidth = 0.3f;
    KnifeParts knife = MeshBuilder::Knife(shape);
    EXPECT_NEAR(knife.blade.bounds().min().y, 0, 1e-4f);
    EXPECT_NEAR(knife.blade.bounds().max().y, 1.5f, 1e-4f);
    EXPECT_LE(knife.handle.bounds().max().y, 0.2f);
    EXPECT_NEAR(knife.handle.bounds().min().y, -shape.handleLength, 1e-4f);
}

TEST(Mesh, RefusesTrianglesPastItsVertices) {
    Mesh m("bad");
    m.set_vertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    EXPECT_TRUE(m.SetTriangles({0, 1, 2}));
    // Index 3 is past the last of three vertices, and the next list is not a whole number of
    // triangles. A refused list leaves the earlier one in place, as the read after them shows.
    EXPECT_FALSE(m.SetTriangles({0, 1, 3}));
    EXPECT_FALSE(m.SetTriangles({0, 1}));
    EXPECT_EQ(m.GetTriangles(), (std::vector<std::uint32_t>{0, 1, 2}));
    // Cutting the vertices down to one drops the triangles too, since their indices would now
    // point past the end.
    m.set_vertices({{0, 0, 0}});
    EXPECT_TRUE(m.GetTriangles().empty());
}

TEST(Mesh, RecalculatedNormalsFollowTheWinding) {
    Mesh m;
    m.set_vertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    m.SetTriangles({0, 1, 2});
    m.RecalculateNormals();
    // The edges from the first vertex are (0, 1, 0) and (1, 0, 0), whose cross product is (0, 0,
    // -1).
    EXPECT_EQ(m.normals()[0], Vector3(0, 0, -1));
}

} // namespace
} // namespace engine
