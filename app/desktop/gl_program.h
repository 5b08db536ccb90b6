// A linked GL shader program from vertex and fragment source, with its uniforms by name.
#pragma once

#include <epoxy/gl.h>

#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <map>
#include <string>

namespace desktop {

class GlProgram {
  public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // False (with error()) when a stage does not compile or the program does not link.
    bool Build(const char* vertexSource, const char* fragmentSource);
    const std::string& error() const { return error_; }
    void Use() const { glUseProgram(id_); }

    void Set(const char* name, int value);
    void Set(const char* name, float value);
    void Set(const char* name, glm::vec2 value);
    void Set(const char* name, glm::vec3 value);
    void Set(const char* name, glm::vec4 value);
    void Set(const char* name, const glm::mat3& value);
    void Set(const char* name, const glm::mat4& value);

  private:
    GLint Location(const char* name);

    GLuint id_ = 0;
    std::map<std::string, GLint, std::less<>> locations_;
    std::string error_;
};

}  // namespace desktop
