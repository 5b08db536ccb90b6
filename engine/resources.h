// The resources registry: object templates and sprites by path, registered by the scenes.
#pragma once

#include <functional>
#include <glm/vec4.hpp>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SceneObject;

struct Sprite {
    std::string name;
    int width = 0;  // pixels
    int height = 0;
    std::optional<glm::vec4> color;  // RGBA in [0, 1], for sprites drawn as plain shapes
};

// Fills in a fresh object tree: `root` is made (named after the path's last part, under the
// parent given to Instantiate) before the builder runs; the builder adds its components and
// children. Awake and OnEnable of the whole tree run once the builder returns.
using TemplateBuilder = std::function<void(SceneObject& root)>;

// A missing path answers empty (nullptr), never throws. Registering a path again replaces it.
class Resources {
  public:
    void RegisterTemplate(std::string path, TemplateBuilder builder);
    const TemplateBuilder* FindTemplate(std::string_view path) const;
    bool HasTemplate(std::string_view path) const { return FindTemplate(path) != nullptr; }

    void RegisterSprite(std::string path, Sprite sprite);
    std::shared_ptr<const Sprite> LoadSprite(std::string_view path) const;

    // Every registered path, in order (for checks over all of them, such as the art's).
    std::vector<std::string> TemplatePaths() const;
    std::vector<std::string> SpritePaths() const;

  private:
    std::map<std::string, TemplateBuilder, std::less<>> templates_;
    std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> sprites_;
};

}  // namespace engine
