#include "engine/resources.h"

namespace engine {

void Resources::RegisterTemplate(std::string path, TemplateBuilder builder) {
    templates_[std::move(path)] = std::move(builder);
}

const TemplateBuilder* Resources::FindTemplate(std::string_view path) const {
    auto it = templates_.find(path);
    return it == templates_.end() || !it->second ? nullptr : &it->second;
}

void Resources::RegisterSprite(std::string path, Sprite sprite) {
    sprites_[std::move(path)] = std::make_shared<const Sprite>(std::move(sprite));
}

std::shared_ptr<const Sprite> Resources::LoadSprite(std::string_view path) const {
    auto it = sprites_.find(path);
    return it == sprites_.end() ? nullptr : it->second;
}

}  // namespace engine
