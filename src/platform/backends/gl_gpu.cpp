#include "platform/render/gpu.h"

#include <GLES3/gl3.h>
#include <malloc.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>

namespace kibu {
namespace {

constexpr int kBytesPerPixel = Image::kChannels;

constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec2 inLocal;
layout(location = 3) in vec4 inColor;
uniform vec2 viewSize;
out vec2 uv;
out vec2 local;
flat out vec4 color;
void main() {
    uv = inUv;
    local = inLocal;
    color = inColor;
    gl_Position = vec4(position / viewSize * 2.0 - 1.0, 0.0, 1.0);
})";

// One mipmap level is half the work of blending two. The bias picks the sharper, which is never
// shrunk by more than two: too little to shimmer.
constexpr const char* kFragmentPrelude = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
in vec2 uv;
flat in vec4 color;
out vec4 result;
vec4 Sample() { return texture(picture, uv, -0.5); }
)";

constexpr const char* kPlainShader = "void main() { result = Sample() * color; }";

constexpr const char* kMaskShader = "void main() { if (Sample().a < 0.5) discard; result = vec4(0.0); }";

constexpr const char* kEffectShader = R"(
in vec2 local;
uniform vec2 halfSize;
uniform vec4 radii;
uniform vec4 outlineColor;
uniform vec3 look;  // outline thickness, saturation, hidden arc
void main() {
    vec4 texel = Sample();
    texel.rgb = mix(vec3(dot(texel.rgb, vec3(0.299, 0.587, 0.114))), texel.rgb, look.y);

    vec2 side = local.y > 0.0 ? radii.xy : radii.wz;
    float radius = local.x > 0.0 ? side.y : side.x;
    vec2 corner = abs(local) - halfSize + radius;
    float outside = length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - radius;
    float pixel = max(length(vec2(dFdx(local.x), dFdy(local.x))), 1e-4);
    float rim = look.x > 0.0 ? clamp((outside + look.x) / pixel + 0.5, 0.0, 1.0) : 0.0;
    float coverage = clamp(0.5 - outside / pixel, 0.0, 1.0);
    if (look.z > 0.0) {
        float turn = fract(atan(-local.x, local.y) / 6.2831853);
        coverage *= step(turn, 1.0 - look.z) * step(look.z, 0.9999);
    }
    result = mix(texel * color, outlineColor * color.a, rim) * coverage;
})";

void Attach(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    std::array<char, 1024> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    glDeleteShader(shader);
    if (compiled == GL_FALSE) {
        throw std::runtime_error(std::string("The graphics driver rejects a shader: ") + log.data());
    }
}

class Program {
public:
    explicit Program(const char* fragmentShader) {
        Attach(_id, GL_VERTEX_SHADER, kVertexShader);
        Attach(_id, GL_FRAGMENT_SHADER, std::string(kFragmentPrelude) + fragmentShader);
        glLinkProgram(_id);
        GLint linked = GL_FALSE;
        glGetProgramiv(_id, GL_LINK_STATUS, &linked);
        if (linked == GL_FALSE) {
            throw std::runtime_error("The graphics driver cannot link a shader");
        }
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(_id); }

    void Use(Vec2 viewSize) const {
        glUseProgram(_id);
        glUniform2fv(Uniform("viewSize"), 1, &viewSize.x);
    }

    void Set(const Effect& effect) const {
        glUniform2fv(Uniform("halfSize"), 1, &effect.halfSize.x);
        glUniform4fv(Uniform("radii"), 1, &effect.radii.x);
        glUniform4fv(Uniform("outlineColor"), 1, &effect.outlineColor.x);
        glUniform3f(Uniform("look"), effect.outlineThickness, effect.saturation, effect.hiddenArc);
    }

private:
    GLint Uniform(const char* name) const { return glGetUniformLocation(_id, name); }

    GLuint _id = glCreateProgram();
};

void Switch(GLenum feature, bool on) { (on ? glEnable : glDisable)(feature); }

void SetStencil(const DrawState& state) {
    const bool marks = state.shader == DrawState::Shader::mask;
    Switch(GL_STENCIL_TEST, marks || state.isMasked);
    glStencilFunc(marks ? GL_ALWAYS : GL_EQUAL, 1, 1);
    glStencilOp(GL_KEEP, GL_KEEP, marks ? GL_REPLACE : GL_KEEP);
}

void ClearColor(Color color) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

/// OpenGL takes offsets into a bound buffer as pointers.
const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

void Attribute(GLuint location, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Vertex), BufferOffset(offset));
}

/// A software driver keeps its textures on the heap. Left alone, glibc would hold on to the large blocks
/// of every level that was played.
void ReturnLargeBlocksToTheSystem() {
#ifdef __GLIBC__
    constexpr int kLargeBlockBytes = 2 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
    mallopt(M_TRIM_THRESHOLD, 2 * kLargeBlockBytes);
#endif
}

constexpr std::array<GLuint, 6> kQuadIndices{0, 1, 2, 0, 2, 3};

}  // namespace

struct Gpu::Objects {
    static std::size_t SamplerIndex(bool repeat, bool mipmaps) {
        return (repeat ? 2 : 0) + (mipmaps ? 1 : 0);
    }

    void ReserveQuads(std::size_t quads) {
        if (quads <= indexedQuads) {
            return;
        }
        indexedQuads = quads * 2;
        std::vector<GLuint> indices;
        for (GLuint quad = 0; quad < indexedQuads; ++quad) {
            for (const GLuint corner : kQuadIndices) {
                indices.push_back(quad * 4 + corner);
            }
        }
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)),
                     indices.data(), GL_STATIC_DRAW);
    }

    /// In the order of DrawState::Shader.
    std::array<Program, 3> programs{Program(kPlainShader), Program(kEffectShader), Program(kMaskShader)};
    std::array<GLuint, 4> samplers{};
    std::array<GLuint, 2> buffers{};  // vertices, indices
    std::size_t indexedQuads = 0;
};

Gpu::Gpu() : _objects(std::make_unique<Objects>()) {
    ReturnLargeBlocksToTheSystem();
    glGenBuffers(_objects->buffers.size(), _objects->buffers.data());
    glBindBuffer(GL_ARRAY_BUFFER, _objects->buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _objects->buffers[1]);
    Attribute(0, 2, GL_FLOAT, offsetof(Vertex, position));
    Attribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    Attribute(2, 2, GL_FLOAT, offsetof(Vertex, local));
    Attribute(3, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));

    glGenSamplers(_objects->samplers.size(), _objects->samplers.data());
    for (const bool repeat : {false, true}) {
        for (const bool mipmaps : {false, true}) {
            const GLuint sampler = _objects->samplers[Objects::SamplerIndex(repeat, mipmaps)];
            glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER,
                                mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
            glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
            glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
        }
    }
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

Gpu::~Gpu() {
    glDeleteSamplers(_objects->samplers.size(), _objects->samplers.data());
    glDeleteBuffers(_objects->buffers.size(), _objects->buffers.data());
}

GpuTextureId Gpu::CreateTexture(glm::ivec2 size, int levels) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, size.x, size.y);
    return texture;
}

void Gpu::Upload(GpuTextureId texture, int level, int width, int firstRow,
                 std::span<const std::uint8_t> rows) {
    glBindTexture(GL_TEXTURE_2D, texture);
    const int height = static_cast<int>(rows.size()) / (width * kBytesPerPixel);
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, firstRow, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
}

void Gpu::DeleteTexture(GpuTextureId texture) { glDeleteTextures(1, &texture); }

void Gpu::Draw(const GpuFrame& frame, glm::ivec2 surface, glm::ivec4 view) {
    const glm::ivec2 viewSize(view.z, view.w);
    glViewport(view.x, view.y, view.z, view.w);
    if (viewSize != surface) {
        ClearColor(kBlack);
        glScissor(view.x, view.y, view.z, view.w);
        glEnable(GL_SCISSOR_TEST);
    }
    ClearColor(frame.background);
    glDisable(GL_SCISSOR_TEST);

    _objects->ReserveQuads(frame.vertices.size() / 4);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(frame.vertices.size() * sizeof(Vertex)),
                 frame.vertices.data(), GL_STREAM_DRAW);
    std::optional<DrawState::Shader> inUse;
    for (const GpuFrame::Call& call : frame.calls) {
        const DrawState& state = call.state;
        const Program& program = _objects->programs[static_cast<std::size_t>(state.shader)];
        if (call.clearsMasks) {
            glClear(GL_STENCIL_BUFFER_BIT);
        }
        if (inUse != state.shader) {
            inUse = state.shader;
            program.Use(viewSize);
        }
        if (state.shader == DrawState::Shader::effect) {
            program.Set(call.effect);
        }
        Switch(GL_BLEND, state.blend);
        SetStencil(state);
        glBindTexture(GL_TEXTURE_2D, call.texture);
        glBindSampler(0, _objects->samplers[Objects::SamplerIndex(state.repeat, state.mipmaps)]);
        glDrawElements(GL_TRIANGLES, call.quads * static_cast<int>(kQuadIndices.size()), GL_UNSIGNED_INT,
                       BufferOffset(call.firstQuad * sizeof(kQuadIndices)));
    }
}

void Gpu::Finish() { glFinish(); }

Image Gpu::ReadPixels(glm::ivec4 view) {
    Image image = Image::Filled(view.z, view.w, kBlack);
    glReadPixels(view.x, view.y, view.z, view.w, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // OpenGL gives the bottom row first.
    const auto row = [&](std::ptrdiff_t y) {
        return image.pixels.begin() + y * image.width * kBytesPerPixel;
    };
    for (int y = 0; y < image.height / 2; ++y) {
        std::swap_ranges(row(y), row(y + 1), row(image.height - 1 - y));
    }
    return image;
}

}  // namespace kibu
