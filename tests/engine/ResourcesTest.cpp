/*
 * Checks the named resource store, where textures, meshes, samples and modules are each keyed by
 * name. Adding a name twice, or getting or removing a name that is absent, throws a runtime_error
 * with a fixed message and leaves every table unchanged. The table-driven test builds a fresh
 * store for each case and compares all four tables after the call. The other tests pin down
 * removal order, the empty name, copying a mesh out whole, and the 255-byte limit on names.
 */
#include "engine/Resources.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace kestrany {
namespace {

// The message a failing call throws, or "" when it succeeds.
std::string FailureOf(const std::function<void()>& call) {
    // Returning "" on success means a call that wrongly succeeds fails the message comparison
    // instead of stopping the loop. Exceptions other than runtime_error escape and fail the test.
    try {
        call();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "";
}

struct FailureCase {
    const char* Name;
    std::function<void(TResources&)> Call;
    std::string Message;
};

TEST(ResourcesTest, FailuresCarryTheirFixedMessagesAndChangeNothing) {
    // Names match exactly: "Lamp" and "Horn" differ from the stored "lamp" and "horn" only in
    // case, and they still miss. The empty name misses like any other name, which is why its
    // message has two spaces.
    const std::vector<FailureCase> cases = {
        {"texture twice", [](TResources& r) { r.AddTexture("abc", 9); },
         "Texture abc already added."},
        {"texture in another case", [](TResources& r) { r.GetTexture("Lamp"); },
         "Texture Lamp not in resources."},
        {"remove missing texture", [](TResources& r) { r.RemoveTexture("zzz"); },
         "Texture zzz not in resources."},
        {"mesh twice", [](TResources& r) { r.AddMesh("car", TModel{}); },
         "Mesh car already added."},
        {"missing mesh", [](TResources& r) { r.GetMesh("bus"); }, "Mesh bus not in resources."},
        {"sample twice", [](TResources& r) { r.AddSample("horn", 5); },
         "Sample horn already added."},
        {"missing sample", [](TResources& r) { r.GetSample("Horn"); },
         "Sample Horn not in resources."},
        {"module twice", [](TResources& r) { r.AddModule("music", 1); },
         "Module music already added."},
        {"missing module", [](TResources& r) { r.GetModule(""); }, "Module  not in resources."},
    };
    for (const FailureCase& c : cases) {
        // Each case gets a new store, so a failing call that did change a table cannot leak into
        // the cases after it.
        TResources resources;
        resources.AddTexture("abc", 1);
        resources.AddTexture("lamp", 2);
        resources.AddMesh("car", TModel{7, 1, 2, 3, 0});
        resources.AddSample("horn", 3);
        resources.AddModule("music", 4);
        EXPECT_EQ(FailureOf([&] { c.Call(resources); }), c.Message) << c.Name;
        // TextureNames keeps insertion order, so this check also catches a texture that was added,
        // dropped or reordered by the failed call.
        EXPECT_EQ(resources.TextureNames(), (std::vector<std::string>{"abc", "lamp"})) << c.Name;
        EXPECT_EQ(resources.GetTexture("abc"), 1u) << c.Name;
        EXPECT_EQ(resources.GetMesh("car").DisplayList, 7u) << c.Name;
        EXPECT_EQ(resources.GetSample("horn"), 3) << c.Name;
        EXPECT_EQ(resources.GetModule("music"), 4) << c.Name;
    }
}

TEST(ResourcesTest, RemoveTextureKeepsTheOrderOfTheOthers) {
    TResources resources;
    resources.AddTexture("a", 10);
    resources.AddTexture("b", 20);
    resources.AddTexture("c", 30);
    // RemoveTexture returns the value it held, which is 20 here.
    EXPECT_EQ(resources.RemoveTexture("b"), 20u);
    EXPECT_EQ(resources.TextureNames(), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(resources.GetTexture("c"), 30u);
    resources.AddTexture("b", 40); // the name is free again
    EXPECT_EQ(resources.GetTexture("b"), 40u);
}

TEST(ResourcesTest, EmptyNameIsAnOrdinaryName) {
    TResources resources;
    resources.AddSample("", 11);
    EXPECT_EQ(resources.GetSample(""), 11);
    EXPECT_EQ(FailureOf([&] { resources.AddSample("", 12); }), "Sample  already added.");
}

TEST(ResourcesTest, MeshIsCopiedOutWhole) {
    TResources resources;
    resources.AddMesh("bmw", TModel{3, 1.5f, 0.5f, 0.25f, 9});
    TModel model;
    resources.GetMesh("bmw", model);
    EXPECT_EQ(model.DisplayList, 3u);
    EXPECT_FLOAT_EQ(model.SizeX, 1.5f);
    EXPECT_FLOAT_EQ(model.SizeY, 0.5f);
    EXPECT_FLOAT_EQ(model.SizeZ, 0.25f);
}

TEST(ResourcesTest, NamesAreCutTo255Bytes) {
    TResources resources;
    const std::string longName(300, 'x');
    // The 300-byte name is stored as its first 255 bytes. A later name that agrees in those 255
    // bytes resolves to the same entry, whatever its length, so adding 256 'x' bytes is a
    // duplicate.
    resources.AddTexture(longName, 1);
    EXPECT_EQ(resources.TextureNames().front().size(), 255u);
    // Equal in the first 255 bytes: the same stored name.
    EXPECT_EQ(resources.GetTexture(std::string(255, 'x') + "yyy"), 1u);
    EXPECT_THROW(resources.AddTexture(std::string(256, 'x'), 2), std::runtime_error);
}

} // namespace
} // namespace kestrany
