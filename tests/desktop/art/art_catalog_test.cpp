// The art's makers: textures that tile and are not flat, models that fill their box, skins that
// look their part, icons from the icon font chosen by name or by word, and descriptions that are
// broken describing nothing.
#include "app/desktop/art/art_catalog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <set>
#include <string>

namespace {

const art::Catalog& Game() {
    return art::Catalog::Game();
}

// Counts different RGBA values, stepping four bytes a pixel. An image with no pixels gives 0.
int DistinctColours(const art::Image& image) {
    std::set<std::uint32_t> colours;  // with their alpha: an icon is white over clear
    for (std::size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
        // Packs a pixel into one key: bytes 1, 2, 3, 4 become 0x01020304. Red is made unsigned
        // first because shifting a signed int by 24 would run into its sign bit from 128 up.
        colours.insert(static_cast<std::uint32_t>(image.rgba[i]) << 24 | image.rgba[i + 1] << 16 |
                       image.rgba[i + 2] << 8 | image.rgba[i + 3]);
    }
    return static_cast<int>(colours.size());
}

// Colour without alpha, in the image's own byte scale. Rows are stored one after another, so in an
// image 64 wide pixel (2, 1) starts at (64 + 2) * 4 = 264. The caller keeps x and y inside the
// image.
glm::vec3 Pixel(const art::Image& image, int x, int y) {
    const std::size_t i = (static_cast<std::size_t>(y) * image.width + x) * 4;
    return glm::vec3(image.rgba[i], image.rgba[i + 1], image.rgba[i + 2]);
}

// The number after Landscape runs from 1 to 10 with nothing after it and no leading zeros, so 0,
// 11, 1x and 0001 are all refused. HasTexture and Texture must give the same answer for a name.
TEST(ArtTextures, EachNamedTextureIsMadeAndOthersAreNot) {
    const struct {
        const char* name;
        bool made;
    } cases[] = {
        {"Water", true},
        {"Sky", true},
        {"Landscape1", true},
        {"Landscape10", true},
        {"LakeFloor4", true},
        {"Sky7", true},
        {"Landscape0", false},
        {"Landscape11", false},
        {"Landscape", false},
        {"Landscape1x", false},
        {"", false},
        {"Nothing", false},
        {"Landscape0001", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Game().HasTexture(c.name), c.made) << c.name;
        const auto texture = Game().Texture(c.name);
        // A mismatch ends the test here, so the code below the next line only sees a texture that
        // exists.
        ASSERT_EQ(texture.has_value(), c.made) << c.name;
        if (!texture) continue;
        EXPECT_FALSE(texture->image.empty()) << c.name;
        EXPECT_GT(DistinctColours(texture->image), 8) << c.name << " is not one flat colour";
        EXPECT_GT(texture->tiling, 0.0f) << c.name;
    }
}

// A surface repeats its texture: the noise runs on across each edge without a seam.
TEST(ArtTextures, NoiseTexturesTileWithoutASeam) {
    for (const char* name : {"Water", "Landscape2", "LakeFloor9"}) {
        const art::Image image = Game().Texture(name)->image;
        // When the texture repeats, its last column lies next to its first. The seam sums the
        // colour steps between those two, and inside sums the steps between two neighbouring
        // columns in the middle as a measure of ordinary change.
        float seam = 0.0f, inside = 0.0f;
        for (int y = 0; y < image.height; ++y) {
            seam += glm::length(Pixel(image, image.width - 1, y) - Pixel(image, 0, y));
            inside += glm::length(Pixel(image, image.width / 2, y) -
                                  Pixel(image, image.width / 2 + 1, y));
        }
        // The seam may be rougher than the middle, but not by much: with an inside sum of 500 it
        // must stay below 1501. The added 1 leaves room when the middle columns hardly differ.
        EXPECT_LT(seam, inside * 3.0f + 1.0f) << name;
    }
}

TEST(ArtTextures, EachLakeHasItsOwnLandAndTheSkyIsLighterAtTheHorizon) {
    EXPECT_NE(Game().Texture("Landscape1")->image.rgba, Game().Texture("Landscape2")->image.rgba);
    const art::Image sky = Game().Texture("Sky")->image;
    float top = 0.0f, bottom = 0.0f;
    // Row 0 is the top of the sky and the last row the horizon. Both sums cover the same number of
    // pixels, so they compare without being averaged.
    for (int x = 0; x < sky.width; ++x) {
        const glm::vec3 t = Pixel(sky, x, 0), b = Pixel(sky, x, sky.height - 1);
        top += t.r + t.g + t.b;
        bottom += b.r + b.g + b.b;
    }
    EXPECT_GT(bottom, top);
}

TEST(ArtModels, EveryModelFillsItsBoxWithFacesThatFaceOutward) {
    const char* names[] = {
        "Fish/StandardBody", "Fish/PeacockBody", "Fish/StripedBody", "Lure", "Bobber", "Rod",
        "RodTarget",         "Target",           "Mosquito",         "Dock", "Hills1", "Hills10",
        "TreeLine5"};
    for (const char* name : names) {
        ASSERT_TRUE(Game().HasModel(name)) << name;
        const auto mesh = Game().Model(name);
        ASSERT_TRUE(mesh) << name;
        ASSERT_FALSE(mesh->empty()) << name;
        // Vertices are plain triangles, three to a face, so a remainder would mean a broken face.
        EXPECT_EQ(mesh->vertices.size() % 3, 0u) << name;
        // The corners start inside out, so the first vertex replaces both. The check for an empty
        // mesh above makes sure there is one.
        glm::vec3 lo(1e9f), hi(-1e9f);
        for (const art::Vertex& v : mesh->vertices) {
            lo = glm::min(lo, v.position);
            hi = glm::max(hi, v.position);
            EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-3f) << name;
        }
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(lo[axis], -0.56f) << name << " axis " << axis;
            EXPECT_LE(hi[axis], 0.56f) << name << " axis " << axis;
        }
        // The three extents are added, so a long thin model passes (1.0 + 0.1 + 0.1 = 1.2) while
        // one shrunk to 0.3 on each axis fails with 0.9.
        EXPECT_GT(hi.x - lo.x + hi.y - lo.y + hi.z - lo.z, 1.0f) << name << " fills its box";
    }
    // Hills run from 1 to 10, and a skin is not a model even though its name is known.
    for (const char* none : {"", "Fish/NoBody", "Hills0", "Hills11", "Skin/Albino"}) {
        EXPECT_FALSE(Game().HasModel(none)) << none;
        EXPECT_FALSE(Game().Model(none)) << none;
    }
}

// Averages over vertices, not over surface area, and leaves alpha out. The mesh must have
// vertices, since the sum is divided by their count.
glm::vec3 MeanColour(const art::Mesh& mesh) {
    glm::vec3 sum(0.0f);
    for (const art::Vertex& v : mesh.vertices) sum += glm::vec3(v.colour);
    return sum / static_cast<float>(mesh.vertices.size());
}

TEST(ArtModels, AFishWearsTheSkinItIsGivenAndItsOwnOtherwise) {
    const auto own = Game().Model("Fish/StandardBody");
    const auto largemouth = Game().Model("Fish/StandardBody", "Skin/LargemouthBass");
    const auto albino = Game().Model("Fish/StandardBody", "Skin/Albino");
    const auto striped = Game().Model("Fish/StandardBody", "Skin/StripedBass");
    const auto unknown = Game().Model("Fish/StandardBody", "Skin/NoSuchFish");
    // All five must exist before they are dereferenced below; even the unknown skin still gives a
    // mesh.
    ASSERT_TRUE(own && largemouth && albino && striped && unknown);
    // Exact comparison works because equal colours added in the same order give the same floats.
    // It shows that the standard body's own skin is the largemouth one.
    EXPECT_EQ(MeanColour(*own), MeanColour(*largemouth));
    EXPECT_EQ(MeanColour(*unknown), MeanColour(*own)) << "an unknown skin is the body's own";
    const glm::vec3 pale = MeanColour(*albino), green = MeanColour(*largemouth);
    // The margin is on the sum of three channels, about 0.27 for each, so a slightly lighter green
    // would not pass as albino.
    EXPECT_GT(pale.r + pale.g + pale.b, green.r + green.g + green.b + 0.8f);
    EXPECT_NE(MeanColour(*striped), green);
    EXPECT_TRUE(Game().IsSkin("Skin/Albino"));
    EXPECT_FALSE(Game().IsSkin("Water"));
}

// With an empty label the button's name decides. A label with a known word wins over the name, as
// PLAY does on QuitButton, while a label such as 3 leaves the choice to the name. HOW TO PLAY
// gives the question mark although it also holds the word PLAY.
TEST(ArtIcons, AButtonTakesItsOwnIconThenOneByTheWordsOfItsLabelAndName) {
    const struct {
        const char* button;
        const char* label;
        const char* icon;  // null: none
    } cases[] = {
        {"HeaderButton4", "", "cog"},
        {"RodButton", "", "bullseye"},
        {"QuitButton", "CLOSE", "times"},
        {"QuitButton", "PLAY", "play"},  // the label says more than the name
        {"OkButton", "OK", "check"},
        {"SecondButton", "NO THANKS", "times"},
        {"HowToPlayButton", "HOW TO PLAY", "question"},
        {"WatchAdButton", "WATCH VIDEO", "video-camera"},
        {"Spot2Button", "3", "map-marker"},
        {"MysteryButton", "", nullptr},
        {"Mystery", "ZORBLE", nullptr},
        {"", "", nullptr},
    };
    for (const auto& c : cases) {
        const auto icon = Game().IconFor(c.button, c.label);
        // The null case is split off first, because a null pointer cannot be compared as text. In
        // the other branch a missing icon shows up as (none) in the failure.
        if (!c.icon) {
            EXPECT_FALSE(icon) << c.button << " " << c.label << ": " << icon.value_or("");
        } else {
            EXPECT_EQ(icon.value_or("(none)"), c.icon) << c.button << " " << c.label;
        }
    }
}

TEST(ArtIcons, IconsAreDrawnFromTheIconFontAndUnknownOnesAreNot) {
    for (const char* name : {"cog", "trophy", "star", "times", "map", "fire", "gift"}) {
        const auto icon = Game().IconImage(name, 64);
        ASSERT_TRUE(icon) << name;
        ASSERT_EQ(icon->width, 64);
        int covered = 0;
        // Starts at offset 3 to read alpha alone, and counts the pixels that are more than about
        // half opaque.
        for (std::size_t i = 3; i < icon->rgba.size(); i += 4) covered += icon->rgba[i] > 128;
        // Of the 4096 pixels more than 204 and fewer than 3686 must be covered, which rules out
        // both an empty picture and a filled block.
        EXPECT_GT(covered, 64 * 64 / 20) << name << " shows a shape";
        EXPECT_LT(covered, 64 * 64 * 9 / 10) << name << " is not a square";
    }
    EXPECT_NE(Game().IconImage("cog", 64)->rgba, Game().IconImage("star", 64)->rgba);
    EXPECT_FALSE(Game().IconImage("no-such-icon", 64));
}

// Spot maps count from 0 to 9, unlike the landscapes, which count from 1. A name under Icons/ is
// accepted only when the icon after the slash exists.
TEST(ArtSprites, NamedAndPerLakeSpritesArePainted) {
    const struct {
        const char* name;
        bool made;
    } cases[] = {
        {"Boot/LogoCompany", true}, {"Bonus/Target", true},   {"Bonus/Mosquito", true},
        {"Lakes/SpotMap0", true},   {"Lakes/SpotMap9", true}, {"Lakes/SpotMap10", false},
        {"Lakes/SpotMap", false},   {"Boot/Nothing", false},  {"Fx/Drop", true},
        {"Icons/lock", true},       {"Icons/no-such", false}, {"Talents/Icon12", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Game().HasSprite(c.name), c.made) << c.name;
        const auto sprite = Game().Sprite(c.name);
        ASSERT_EQ(sprite.has_value(), c.made) << c.name;
        if (sprite) {
            EXPECT_GT(DistinctColours(*sprite), 2) << c.name;
        }
    }
}

TEST(ArtCatalog, BrokenDescriptionsDescribeNothingAndNeverThrow) {
    // Each text is broken in its own way: cut short, not JSON, an array, a number under a key, and
    // a glyph code that is not hex beside a font path that does not exist. An exception from any
    // of them would fail the test.
    const art::Catalog broken("{\"lakes\": 3", "not json", "[]", "{\"sprites\": 7}",
                              "{\"glyphs\": {\"cog\": \"zz\"}, \"buttons\": {\"A\": \"cog\"}, "
                              "\"font\": \"/nonexistent.ttf\"}");
    EXPECT_EQ(broken.lakeCount(), 0);
    EXPECT_FALSE(broken.Texture("Water"));
    EXPECT_FALSE(broken.Model("Lure"));
    EXPECT_FALSE(broken.HasSprite("Boot/LogoCompany"));
    // Choosing an icon by button name needs neither its code point nor the font, so this still
    // works where drawing the icon does not.
    EXPECT_EQ(broken.IconFor("A", ""), "cog");
    EXPECT_FALSE(broken.IconImage("cog", 32)) << "a code point that is not hex";
    // The code point is valid hex this time, so the missing font is what stops the drawing.
    const art::Catalog noFont("{}", "{}", "{}", "{}",
                              "{\"glyphs\": {\"cog\": \"f013\"}, \"font\": \"/nonexistent.ttf\"}");
    EXPECT_FALSE(noFont.IconImage("cog", 32)) << "no font to draw it from";
}

}  // namespace
