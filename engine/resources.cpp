/*
 * Keeps templates and sprites in two maps ordered by path, which is why the path lists come out
 * sorted.
 */
#include "engine/resources.h"

namespace engine {

void Resources::RegisterTemplate(std::string path, TemplateBuilder builder) {
    templates_[std::move(path)] = std::move(builder);
}

const TemplateBuilder* Resources::FindTemplate(std::string_view path) const {
    auto it = templates_.find(path);
    // An empty builder counts as missing, so a non-null result can be called. It points into the
    // map, so registering the path again changes what it refers to.
    return it == templates_.end() || !it->second ? nullptr : &it->second;
}

void Resources::RegisterSprite(std::string path, Sprite sprite) {
    // Each registration makes a new shared object; holders of the earlier sprite keep theirs
    // unchanged.
    sprites_[std::move(path)] = std::make_shared<const Sprite>(std::move(sprite));
}

std::shared_ptr<const Sprite> Resources::LoadSprite(std::string_view path) const {
    auto it = sprites_.find(path);
    return it == sprites_.end() ? nullptr : it->second;
}

std::vector<std::string> Resources::TemplatePaths() const {
    std::vector<std::string> paths;
    for (const auto& [path, builder] : templates_) {
        if (builder) paths.push_back(path);
    }
    return paths;
}

std::vector<std::string> Resources::SpritePaths() const {
    std::vector<std::string> paths;
    for (const auto& [path, sprite] : sprites_) paths.push_back(path);
    return paths;
}

}  // namespace engine
