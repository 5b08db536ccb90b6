/*
 * Walks scene objects depth first and gathers a line of text for each name that the art catalog
 * cannot draw. The walk hands renderers and buttons to their own checks and looks at images and
 * sprite lists itself, all adding to one list passed down by reference. The world check then adds
 * the registered sprites and the sky, which hang on no object. The template check makes each
 * template in the world and sends it through the same walk. An empty result means that nothing was
 * found missing.
 */
#include "tests/desktop/art/art_names.h"

#include "engine/renderer.h"
#include "engine/scene_object.h"
#include "engine/ui_button.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"
#include "fishing/image_array_script.h"

namespace arttest {

namespace {

// Climbs from the object to its root and puts each parent's name in front: Body, then Fish/Body,
// then WorldRoot/Fish/Body.
std::string PathOf(const engine::SceneObject& object) {
    std::string path = object.name();
    for (const engine::SceneObject* p = object.parentObject(); p; p = p->parentObject()) {
        path = p->name() + "/" + path;
    }
    return path;
}

// A sprite is drawn when it carries its colour or the art paints its name.
bool SpriteDrawn(const engine::Sprite& sprite, const std::string& path, const art::Catalog& art) {
    return sprite.color.has_value() || art.HasSprite(path) || art.HasSprite(sprite.name);
}

void CheckRenderer(const engine::Renderer& r, const engine::World& world, const art::Catalog& art,
                   std::vector<std::string>& out) {
    const std::string where = " at " + PathOf(r.gameObject());
    const bool model = r.shape() == engine::RenderShape::Mesh;
    // Mesh names are checked only for the mesh shape, so a name left on another shape is not
    // reported.
    if (model && !art.HasModel(r.meshName())) out.push_back("model " + r.meshName() + where);
    const std::string& texture = r.material().texture;
    // A skin counts as a texture only on a mesh. On a box the same name is reported, unless the
    // catalog also has a texture called that.
    if (!texture.empty() && !art.HasTexture(texture) && !(model && art.IsSkin(texture))) {
        out.push_back("texture " + texture + where);
    }
    if (r.shape() == engine::RenderShape::Sprite) {
        // A sprite the resources know passes here even if it has no colour or art;
        // UnresolvedArtNames tests those in its pass over the registered paths.
        const auto sprite = world.resources().LoadSprite(r.sprite());
        if (!sprite && !art.HasSprite(r.sprite())) out.push_back("sprite " + r.sprite() + where);
    }
}

void CheckButton(const engine::Button& button, const art::Catalog& art,
                 std::vector<std::string>& out) {
    const engine::SceneObject& object = button.gameObject();
    const auto image = object.GetComponent<engine::Image>();
    // Only a button whose target graphic is its own image, with no sprite set, needs an icon.
    // Others are left to the sprite checks.
    if (!image || button.targetGraphic().get() != image.get() || image->sprite()) return;
    const std::string label = ButtonLabel(object);
    const auto icon = art.IconFor(object.name(), label);
    // An icon can be chosen by name and still fail to draw, so it is drawn once to find out. With
    // no icon at all, a label is enough to pass.
    if (icon && !art.IconImage(*icon, 32)) {
        out.push_back("icon " + *icon + " at " + PathOf(object));
    } else if (!icon && label.empty()) {
        // A bare plate would tell the player nothing.
        out.push_back("button icon for " + object.name() + " at " + PathOf(object));
    }
}

// Empty slots in the lists are skipped. Children are visited whatever their parent's checks found,
// so one bad name does not hide those below it.
void Walk(const engine::SceneObject& object, const engine::World& world, const art::Catalog& art,
          std::vector<std::string>& out) {
    for (const auto& r : object.GetComponents<engine::Renderer>()) {
        if (r) CheckRenderer(*r, world, art, out);
    }
    if (const auto image = object.GetComponent<engine::Image>()) {
        if (const auto& sprite = image->sprite();
            sprite && !SpriteDrawn(*sprite, sprite->name, art)) {
            out.push_back("sprite " + sprite->name + " at " + PathOf(object));
        }
    }
    if (const auto images = object.GetComponent<ImageArrayScript>()) {
        for (const auto& sprite : images->sprites) {
            if (sprite && !SpriteDrawn(*sprite, sprite->name, art)) {
                out.push_back("sprite " + sprite->name + " in the list at " + PathOf(object));
            }
        }
    }
    if (const auto button = object.GetComponent<engine::Button>()) CheckButton(*button, art, out);
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        if (const auto child = object.GetChild(i)) Walk(*child, world, art, out);
    }
}

}  // namespace

// Returns an empty string when no text inside has words, which CheckButton takes as a bare button.
std::string ButtonLabel(const engine::SceneObject& button) {
    for (const auto& text : button.GetComponentsInChildren<engine::Text>(true)) {
        if (!text->text().empty()) return text->text();
    }
    return {};
}

std::vector<std::string> UnresolvedArtNames(const engine::World& world, const art::Catalog& art) {
    std::vector<std::string> out;
    for (const auto& root : world.rootObjects()) {
        if (root) Walk(*root, world, art, out);
    }
    const engine::Resources& resources = world.resources();
    // Covers sprites that may be loaded by path later, though no object shows them now. The art
    // may paint either the path or the sprite's own name.
    for (const std::string& path : resources.SpritePaths()) {
        const auto sprite = resources.LoadSprite(path);
        if (sprite && !SpriteDrawn(*sprite, path, art)) out.push_back("sprite " + path);
    }
    const std::string& sky = world.renderSettings().skybox;
    // An empty skybox name means no sky was asked for, so it is not reported.
    if (!sky.empty() && !art.HasTexture(sky)) out.push_back("sky " + sky);
    return out;
}

std::vector<std::string> UnresolvedTemplateArt(engine::World& world, const art::Catalog& art) {
    std::vector<std::string> out;
    auto scratch = world.CreateObject("TemplateCheck");
    scratch->SetActive(false);  // made, never run
    for (const std::string& path : world.resources().TemplatePaths()) {
        auto made = world.Instantiate(path, scratch.get());
        // A template that gives no object is itself reported, and skipped because the walk needs
        // an object.
        if (!made) {
            out.push_back("template " + path + " made nothing");
            continue;
        }
        // A list of its own for each template lets every line found in it be marked with the
        // template's path before it joins the result.
        std::vector<std::string> inside;
        Walk(*made, world, art, inside);
        for (std::string& line : inside)
            out.push_back(std::move(line) + " (template " + path + ")");
    }
    // Removes the scratch object again, since the check works in the caller's world and not in a
    // copy.
    world.Destroy(scratch);
    return out;
}

}  // namespace arttest
