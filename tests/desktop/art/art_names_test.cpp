// Every name the game's scene looks art up by resolves to something drawn: the main scene as
// built, each template it can make, and every button, and a name from nowhere is caught.
#include "tests/desktop/art/art_names.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "app/desktop/art/art_catalog.h"
#include "core/fishing_screen_names.h"
#include "core/scene_names.h"
#include "engine/renderer.h"
#include "engine/ui_button.h"
#include "engine/ui_image.h"
#include "engine/ui_rect_transform.h"
#include "engine/ui_text.h"
#include "tests/scenes/scene_world.h"

namespace {

std::string Lines(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += l + "\n";
    return out;
}

TEST(ArtNames, EveryNameTheMainSceneLooksUpIsDrawn) {
    scenes_test::MainSceneWorld scene;
    const std::vector<std::string> missing =
        arttest::UnresolvedArtNames(scene.world, art::Catalog::Game());
    EXPECT_TRUE(missing.empty()) << Lines(missing);
}

TEST(ArtNames, EveryTemplateTheSceneCanMakeIsDrawn) {
    scenes_test::MainSceneWorld scene;
    ASSERT_FALSE(scene.world.resources().TemplatePaths().empty());
    const std::vector<std::string> missing =
        arttest::UnresolvedTemplateArt(scene.world, art::Catalog::Game());
    EXPECT_TRUE(missing.empty()) << Lines(missing);
}

// On the fishing screen every button is its icon: the player reads the screen by them.
TEST(ArtNames, EveryButtonOfTheFishingScreenShowsAnIcon) {
    scenes_test::MainSceneWorld scene;
    const auto hud = scene.Object(SceneName::FishingHud);
    ASSERT_TRUE(hud);
    int buttons = 0;
    for (const auto& button : hud->GetComponentsInChildren<engine::Button>(true)) {
        ++buttons;
        const std::string label = arttest::ButtonLabel(button->gameObject());
        const auto icon = art::Catalog::Game().IconFor(button->gameObject().name(), label);
        ASSERT_TRUE(icon) << button->gameObject().name();
        EXPECT_TRUE(art::Catalog::Game().IconImage(*icon, 48)) << *icon;
    }
    EXPECT_GT(buttons, 0);
}

// A small square mark of the fishing screen (a badge on a button, a marker, the reel) is a
// picture, never a plain square: the player reads what it means from it. Bars, frames and
// panels keep their plain colours.
TEST(ArtNames, EverySquareMarkOfTheFishingScreenHasAPicture) {
    scenes_test::MainSceneWorld scene;
    const auto hud = scene.Object(SceneName::FishingHud);
    ASSERT_TRUE(hud);
    int marks = 0;
    for (const auto& image : hud->GetComponentsInChildren<engine::Image>(true)) {
        const engine::SceneObject& object = image->gameObject();
        const auto rect = object.GetComponent<engine::RectTransform>();
        if (image->sprite() || image->type() == engine::ImageType::Filled || !rect) continue;
        // A mark is drawn, takes no touch and holds nothing (covers and items hold their words).
        if (object.GetComponent<engine::Button>() || image->raycastTarget() ||
            object.childCount() > 0 || !(image->color().a > 0.0f))
            continue;
        const glm::vec2 size = rect->size();
        const bool square = size.x > 0.0f && std::abs(size.x - size.y) < 1.0f;
        if (!square || size.x > 300.0f) continue;
        ++marks;
        const std::optional<art::Image> picture = art::Catalog::Game().Mark(object.name());
        EXPECT_TRUE(picture && !picture->empty()) << object.name();
    }
    EXPECT_GT(marks, 0);
}

// Marks of a kind share their kind's picture, numbered or not; a mark of no kind has none.
TEST(ArtNames, NumberedMarksOfAKindShareTheKindsPicture) {
    const art::Catalog& art = art::Catalog::Game();
    for (const char* name : {"PrizeOrbIcon0", "PrizeCoinIcon12", "OrbIcon", "CoinIcon", "GiftBadge",
                             "HeartsBadge2", "MoreBelowArrow"}) {
        const std::optional<art::Image> picture = art.Mark(name);
        EXPECT_TRUE(picture && !picture->empty()) << name;
    }
    for (const char* name : {"PlayerRow", "Icon3", "OrbIconHolder"}) {
        EXPECT_FALSE(art.Mark(name)) << name;
    }
}

TEST(ArtNames, ANameWithNoArtIsCaughtWhereverItIsLookedUp) {
    engine::World world;
    auto root = world.CreateObject("Root");
    const struct {
        const char* what;
        std::function<void(engine::SceneObject&)> make;
        const char* reported;
    } cases[] = {
        {"a model",
         [](engine::SceneObject& o) {
             auto r = o.AddComponent<engine::Renderer>();
             r->SetShape(engine::RenderShape::Mesh);
             r->SetMeshName("NoSuchModel");
         },
         "model NoSuchModel at Root/a model"},
        {"a texture",
         [](engine::SceneObject& o) {
             o.AddComponent<engine::Renderer>()->material().texture = "NoSuchTexture";
         },
         "texture NoSuchTexture at Root/a texture"},
        {"a skin on a box",
         [](engine::SceneObject& o) {
             o.AddComponent<engine::Renderer>()->material().texture = "Skin/Albino";
         },
         "texture Skin/Albino at Root/a skin on a box"},
        {"a lake past the last",
         [](engine::SceneObject& o) {
             auto r = o.AddComponent<engine::Renderer>();
             r->SetShape(engine::RenderShape::Mesh);
             r->SetMeshName("Hills11");
         },
         "model Hills11 at Root/a lake past the last"},
        {"a sprite without colour or art",
         [](engine::SceneObject& o) {
             o.AddComponent<engine::Image>()->SetSprite(
                 std::make_shared<const engine::Sprite>(engine::Sprite{"Nowhere", 8, 8, {}}));
         },
         "sprite Nowhere at Root/a sprite without colour or art"},
        {"XyzzyPlate",
         [](engine::SceneObject& o) {
             auto image = o.AddComponent<engine::Image>();
             o.AddComponent<engine::Button>()->SetTargetGraphic(image);
         },
         "button icon for XyzzyPlate at Root/XyzzyPlate"},
    };
    for (const auto& c : cases) c.make(*world.CreateObject(c.what, root));
    world.renderSettings().skybox = "NoSuchSky";
    const std::vector<std::string> missing =
        arttest::UnresolvedArtNames(world, art::Catalog::Game());
    for (const auto& c : cases) {
        EXPECT_NE(std::find(missing.begin(), missing.end(), c.reported), missing.end())
            << c.what << "\n"
            << Lines(missing);
    }
    EXPECT_NE(std::find(missing.begin(), missing.end(), "sky NoSuchSky"), missing.end());
    EXPECT_EQ(missing.size(), std::size(cases) + 1) << Lines(missing);
}

TEST(ArtNames, ALabelledButtonWithNoIconIsStillDrawnAndABareOneIsNot) {
    engine::World world;
    auto plate = [&](const char* name, const char* label) {
        auto o = world.CreateObject(name);
        auto image = o->AddComponent<engine::Image>();
        o->AddComponent<engine::Button>()->SetTargetGraphic(image);
        if (*label) world.CreateObject("Label", o)->AddComponent<engine::Text>()->SetText(label);
    };
    plate("QwertyButton", "ZORBLE");  // no icon for either word: its label tells the player
    plate("CloseButton", "");         // its name's word gives it an icon
    plate("BlankThing", "");          // nothing at all
    const std::vector<std::string> missing =
        arttest::UnresolvedArtNames(world, art::Catalog::Game());
    EXPECT_EQ(missing, (std::vector<std::string>{"button icon for BlankThing at BlankThing"}));
}

}  // namespace
