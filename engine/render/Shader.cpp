/*
 * Compiles and links GLSL programs on first use and caches where their uniforms are. Names go
 * through one process-wide table that gives each a small integer id, and every shader indexes its
 * own location cache by that id. Use and isSupported both go through Build, which returns at once
 * for a valid program and does not retry a failed one within the same context generation.
 * Registered shaders live in the engine's registry and are found there by name.
 */
#include "engine/render/Shader.h"

#include <epoxy/gl.h>

#include "engine/core/Log.h"
#include "engine/render/RenderRegistry.h"

namespace engine {
namespace {

// Returns 0 after logging the driver's message, and the failed shader object is already deleted by
// then.
GLuint Compile(GLenum stage, const std::string& source, const std::string& shaderName) {
    GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        EngineLog::Error("Shader " + shaderName + (stage == GL_VERTEX_SHADER ? " vertex" : " fragment") +
                         " stage does not compile: " + log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// Every property and uniform name seen, by id.
struct PropertyNames {
    std::map<std::string, int, std::less<>> ids;
    std::vector<std::string> names;
};

PropertyNames& Names() {
    static PropertyNames names;
    return names;
}

const std::string& NameOf(int id) { return Names().names[static_cast<std::size_t>(id)]; }

} // namespace

// An id is the name's index in the names vector: the first name seen gets 0, the next 1. Entries
// are not removed, so an id stays valid and NameOf can turn it back into its name.
int Shader::PropertyToID(std::string_view name) {
    PropertyNames& names = Names();
    auto found = names.ids.find(name);
    if (found != names.ids.end()) return found->second;
    int id = static_cast<int>(names.names.size());
    names.names.emplace_back(name);
    names.ids.emplace(std::string(name), id);
    return id;
}

Shader::Shader(ShaderDefinition definition) : definition_(std::move(definition)) {
    for (ShaderProperty& p : definition_.properties) {
        p.id = PropertyToID(p.name);
        // Pushed for every property, textures or not, so that this list shares its indices with
        // definition_.properties.
        scaleOffsetIds_.push_back(PropertyToID(p.name + "_ST"));
    }
}

Shader::~Shader() {
    GLuint program = program_.Release();
    if (program) glDeleteProgram(program);
}

std::shared_ptr<Shader> Shader::Find(const std::string& name) {
    auto& registry = RenderRegistry::Get().shaders;
    auto found = registry.find(name);
    if (found == registry.end()) {
        EngineLog::Warning("Shader not found: " + name);
        return nullptr;
    }
    return found->second;
}

std::shared_ptr<Shader> Shader::Register(ShaderDefinition definition) {
    // Copied first, because the definition is moved into the shader on the next line.
    std::string name = definition.name;
    auto shader = std::make_shared<Shader>(std::move(definition));
    // Replacing an entry affects later Find calls only; whoever holds the old shader keeps it
    // alive.
    RenderRegistry::Get().shaders[name] = shader;
    return shader;
}

const ShaderProperty* Shader::FindProperty(const std::string& name) const {
    for (const ShaderProperty& p : definition_.properties) {
        if (p.name == name) return &p;
    }
    return nullptr;
}

const ShaderProperty* Shader::FindProperty(int id) const {
    for (const ShaderProperty& p : definition_.properties) {
        if (p.id == id) return &p;
    }
    return nullptr;
}

bool Shader::isSupported() { return GLContext::Current() && Build(); }

bool Shader::Build() {
    if (program_.Valid()) return true;
    if (failedGeneration_ == GLContext::Generation()) return false;
    // Locations belong to one linked program. Clearing them also drops any -1 cached by a lookup
    // made before the program was built.
    locationsById_.clear();
    GLuint vertex = Compile(GL_VERTEX_SHADER, definition_.vertexSource, definition_.name);
    GLuint fragment = vertex ? Compile(GL_FRAGMENT_SHADER, definition_.fragmentSource, definition_.name) : 0;
    if (!vertex || !fragment) {
        if (vertex) glDeleteShader(vertex);
        failedGeneration_ = GLContext::Generation();
        return false;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    // Attribute slots take effect at link time, so they must be bound before glLinkProgram. Fixed
    // numbers let the same vertex layout serve every program.
    glBindAttribLocation(program, 0, "a_Position");
    glBindAttribLocation(program, 1, "a_Normal");
    glBindAttribLocation(program, 2, "a_Uv");
    glBindAttribLocation(program, 3, "a_Color");
    glBindAttribLocation(program, 4, "a_Uv2");
    glLinkProgram(program);
    // The stages are only marked for deletion while attached; GL frees them together with the
    // program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        EngineLog::Error("Shader " + definition_.name + " does not link: " + log);
        glDeleteProgram(program);
        failedGeneration_ = GLContext::Generation();
        return false;
    }
    program_.Set(program);
    return true;
}

bool Shader::Use() {
    if (!GLContext::Current() || !Build()) return false;
    glUseProgram(program_.name);
    return true;
}

int Shader::UniformLocation(const std::string& uniform) { return UniformLocation(PropertyToID(uniform)); }

int Shader::UniformLocation(int id) {
    if (id < 0) return -1;
    auto index = static_cast<std::size_t>(id);
    // Grows on demand: id 5 on an empty table makes six slots, and 0 to 4 keep -2 until they are
    // asked for.
    if (index >= locationsById_.size()) locationsById_.resize(index + 1, -2);
    int& location = locationsById_[index];
    if (location == -2) {
        // Stored before the query, so a uniform the program lacks is remembered as -1 and not
        // looked up again.
        location = -1;
        if (program_.Valid()) {
            // Uniform names are the property names; the table keeps them only as keys.
            location = glGetUniformLocation(program_.name, NameOf(id).c_str());
        }
    }
    return location;
}

} // namespace engine
