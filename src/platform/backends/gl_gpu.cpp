#include "platform/render/gpu.h"

#include <GLES3/gl3.h>
// It builds on the header above.
#include <GLES2/gl2ext.h>
#include <malloc.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <cstring>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "platform/base/log.h"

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
out vec4 color;
void main() {
    uv = inUv;
    local = inLocal;
    color = inColor;
    gl_Position = vec4(position / viewSize * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr const char* kFragmentPrelude = R"(#version 300 es
precision highp float;
uniform highp sampler2D picture;
uniform highp sampler2D masks;
in vec2 uv;
in vec4 color;
out vec4 result;
)";

// One mipmap level is half the work of blending two. The bias picks the sharper, which is never
// shrunk by more than two: too little to shimmer.
// Pictures without mipmaps keep the bias too: without it, a software driver takes the vertices' colours
// through a quick path that gets them wrong.
constexpr const char* kSample = "vec4 Sample() { return texture(picture, uv, -0.5); }";

constexpr const char* kIsAlwaysShown = "float Shown() { return 1.0; }";
constexpr const char* kIsShownByMask =
    "float Shown() { return texelFetch(masks, ivec2(gl_FragCoord.xy), 0).r; }";

// A software driver draws upright rectangles in whole bytes, in less than half the time, if all of this
// holds: the shader is just this one, with a highp sampler; the texture is BGRA and read without mipmaps;
// the window has no depth or stencil buffer; and no shader nearby has a `flat` input.
constexpr const char* kQuickShader = R"(
uniform vec4 tint;
void main() { result = texture(picture, uv) * tint; }
)";

// For a copy of the picture, texel for pixel, which a software driver draws in less time than the quick
// shader.
constexpr const char* kCopyShader = "void main() { result = texture(picture, uv); }";

constexpr const char* kPlainShader = "void main() { result = Sample() * color * Shown(); }";

constexpr const char* kMaskShader = "void main() { result = vec4(step(0.5, Sample().a)); }";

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
    result = mix(texel * color, outlineColor * color.a, rim) * coverage * Shown();
})";

/// In the order of DrawState::Shader.
constexpr std::array kShaders{kPlainShader, kQuickShader, kEffectShader, kMaskShader};

constexpr GLint kMasksUnit = 1;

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
    explicit Program(const DrawState& state)
        : Program(std::string(kFragmentPrelude) + (state.isMasked ? kIsShownByMask : kIsAlwaysShown) +
                  kSample + kShaders[static_cast<std::size_t>(state.shader)]) {}
    explicit Program(const std::string& fragmentShader) {
        Attach(_id, GL_VERTEX_SHADER, kVertexShader);
        Attach(_id, GL_FRAGMENT_SHADER, fragmentShader);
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
        glUniform1i(Uniform("masks"), kMasksUnit);
    }

    void SetTint(Vec4 tint) const { glUniform4fv(Uniform("tint"), 1, &tint.x); }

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

/// A picture of the surface's size that is 1 where masks were drawn. It stands in for a stencil buffer, which
/// would slow every frame down, also those without a mask.
class MaskLayer {
public:
    explicit MaskLayer(glm::ivec2 size) : _size(size) {
        glGenTextures(1, &_texture);
        glActiveTexture(GL_TEXTURE0 + kMasksUnit);
        glBindTexture(GL_TEXTURE_2D, _texture);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, size.x, size.y);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glActiveTexture(GL_TEXTURE0);
        glGenFramebuffers(1, &_framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture, 0);
    }
    MaskLayer(const MaskLayer&) = delete;
    MaskLayer& operator=(const MaskLayer&) = delete;
    ~MaskLayer() {
        glDeleteFramebuffers(1, &_framebuffer);
        glDeleteTextures(1, &_texture);
    }

    glm::ivec2 Size() const { return _size; }
    GLuint Framebuffer() const { return _framebuffer; }

private:
    glm::ivec2 _size;
    GLuint _texture = 0;
    GLuint _framebuffer = 0;
};

/// A copy of the view's picture. It is drawn back as a picture rather than blitted: a software driver waits
/// for all that was drawn before each blit. It is filled through main memory: the driver's own copy from the
/// window into a texture first compiles a program for it, which holds that frame up for some 40 ms.
class LayerCopy {
public:
    /// Leaves `IsThere` false when the card has no room for it.
    LayerCopy(glm::ivec2 size, GLenum format) : _size(size), _format(format) {
        while (glGetError() != GL_NO_ERROR) {
        }
        glGenTextures(1, &_texture);
        glBindTexture(GL_TEXTURE_2D, _texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), size.x, size.y, 0, format,
                     GL_UNSIGNED_BYTE, nullptr);
        _isThere = glGetError() == GL_NO_ERROR;
    }
    LayerCopy(const LayerCopy&) = delete;
    LayerCopy& operator=(const LayerCopy&) = delete;
    ~LayerCopy() { glDeleteTextures(1, &_texture); }

    glm::ivec2 Size() const { return _size; }
    bool IsThere() const { return _isThere; }
    GLuint Texture() const { return _texture; }

    /// Takes the pixels of `view` of the window's picture, byte for byte.
    void Take(glm::ivec4 view) const {
        std::vector<std::uint8_t> pixels(std::size_t{4} * view.z * view.w);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glReadPixels(view.x, view.y, view.z, view.w, _format, GL_UNSIGNED_BYTE, pixels.data());
        glBindTexture(GL_TEXTURE_2D, _texture);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, view.z, view.w, _format, GL_UNSIGNED_BYTE, pixels.data());
    }

private:
    glm::ivec2 _size;
    GLenum _format;  // of the texture, and of the pixels as they are read
    GLuint _texture = 0;
    bool _isThere = false;
};

bool HasExtension(std::string_view name) {
    return std::string_view(reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS))).find(name) !=
           std::string_view::npos;
}

void SwapRedAndBlue(std::span<const std::uint8_t> from, std::vector<std::uint32_t>& to) {
    constexpr std::size_t kBlock = 8;  // pixels; a fixed count is what the compiler does in one go
    to.resize((from.size() / kBytesPerPixel + kBlock - 1) / kBlock * kBlock);
    std::memcpy(to.data(), from.data(), from.size());
    for (std::size_t first = 0; first < to.size(); first += kBlock) {
        for (std::uint32_t& pixel : std::span(to).subspan(first).first<kBlock>()) {
            pixel = (pixel & 0xFF00FF00) | (pixel & 0xFF) << 16 | (pixel >> 16 & 0xFF);
        }
    }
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

constexpr GLuint kAttributes = 4;  // position, uv, local, colour

/// A software driver frees a deleted texture only when a later draw binds another in its place, so the
/// pages of the level that is left would stay beside those of the next, which come in the same frame.
/// A draw of one point that is never rasterised, and reads no vertex buffer, lets go of them once it is
/// done. Its threaded rasteriser may hold them for a while beyond that, in frames it has not retired yet,
/// and now and then keeps them past the next change of level: waiting for that draw lets go of them for
/// sure, at the cost of one wait in the frame that changes pages anyway.
void LetGoOfDeletedTextures() {
    for (GLuint location = 0; location < kAttributes; ++location) {
        glDisableVertexAttribArray(location);
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    glEnable(GL_RASTERIZER_DISCARD);
    glDrawArrays(GL_POINTS, 0, 1);
    glDisable(GL_RASTERIZER_DISCARD);
    for (GLuint location = 0; location < kAttributes; ++location) {
        glEnableVertexAttribArray(location);
    }
    glFinish();
}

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

    /// What, of a draw, the programs of a software driver depend on: a new value of the first five has it
    /// compile one, in 5 to 10 ms. The texture's size does not matter: a small texture of the same kind
    /// stands in for a page. Whether it has mipmap levels, and sides a power of two, are kept apart too,
    /// since the first draws of a new kind take up to a millisecond more.
    struct ProgramKey {
        DrawState::Shader shader;
        bool isMasked;
        bool blend;
        bool repeat;
        bool readsMipmaps;
        bool hasLevels;
        bool isPowerOfTwo;

        auto operator<=>(const ProgramKey&) const = default;
    };

    static ProgramKey KeyOf(const DrawState& state, bool readsMipmaps, glm::ivec2 size, bool hasLevels) {
        const auto isPowerOfTwo = [](int side) { return (side & (side - 1)) == 0; };
        return {.shader = state.shader,
                .isMasked = state.isMasked,
                .blend = state.blend,
                .repeat = state.repeat,
                .readsMipmaps = readsMipmaps,
                .hasLevels = hasLevels,
                .isPowerOfTwo = isPowerOfTwo(size.x) && isPowerOfTwo(size.y)};
    }

    /// Binds the texture that a draw in `state` reads, and the sampler it reads it with.
    ProgramKey Bind(const DrawState& state, GLuint texture) {
        // Where a level could not be copied, it is read from the page's mipmaps.
        const GLuint half = state.firstLevel > 0 ? halves.at(texture) : 0;
        const GLuint bound = half != 0 ? half : texture;
        glBindTexture(GL_TEXTURE_2D, bound);
        const bool readsMipmaps = state.mipmaps || (state.firstLevel > 0 && half == 0);
        glBindSampler(0, samplers[SamplerIndex(state.repeat, readsMipmaps)]);
        const auto size = allSizes.find(bound);
        return KeyOf(state, readsMipmaps, size != allSizes.end() ? size->second : glm::ivec2(),
                     sizes.contains(bound));
    }

    /// A small texture of the kind that `key` reads, which a draw may bind in place of the kind's pages.
    GLuint StandInFor(const ProgramKey& key) {
        GLuint& texture = standIns[key.hasLevels][key.isPowerOfTwo];
        if (texture == 0) {
            const int side = key.isPowerOfTwo ? 4 : 3;
            const int levels = key.hasLevels ? 2 : 1;
            glGenTextures(1, &texture);
            glBindTexture(GL_TEXTURE_2D, texture);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels - 1);
            for (int level = 0; level < levels; ++level) {
                glTexImage2D(GL_TEXTURE_2D, level, static_cast<GLint>(textureFormat), side >> level,
                             side >> level, 0, textureFormat, GL_UNSIGNED_BYTE, nullptr);
            }
        }
        return texture;
    }

    void Note(const ProgramKey& key) {
        if (knownStates.insert(key).second) {
            ++newStates;
        }
    }

    const Program& ProgramFor(const DrawState& state) {
        return programs.try_emplace({state.shader, state.isMasked}, state).first->second;
    }

    void ClearMasks(glm::ivec2 surface) {
        if (!masks || masks->Size() != surface) {
            masks.emplace(surface);
        }
        glBindFramebuffer(GL_FRAMEBUFFER, masks->Framebuffer());
        ClearColor(kBlack);
    }

    /// Indices of a call in the bound index buffer.
    struct Span {
        std::size_t first = 0;
        int count = 0;
    };

    /// Lists, for each call, the quads that reach into `area`, the others adding nothing to its pixels, and
    /// that are in the layer or not, as `inLayer` says. Without `kept`, none is in it. Gives their number.
    int ListQuadsIn(const GpuFrame& frame, const PixelRect& area, std::span<const std::uint8_t> kept,
                    bool inLayer, std::vector<Span>& spans) {
        const Vec2 low(area.x - 1, area.y - 1);
        const Vec2 high(area.x + area.z + 1, area.y + area.w + 1);
        int listed = 0;
        for (const GpuFrame::Call& call : frame.calls) {
            Span& span = spans.emplace_back(Span{areaIndices.size(), 0});
            for (int quad = call.firstQuad; quad < call.firstQuad + call.quads; ++quad) {
                const bool isKept = !kept.empty() && kept[static_cast<std::size_t>(quad)] != 0;
                if (isKept != inLayer) {
                    continue;
                }
                const auto corners = std::span(frame.vertices).subspan(std::size_t{4} * quad, 4);
                const auto isBeyond = [&](int axis, bool isBelow) {
                    return std::ranges::all_of(corners, [&](const Vertex& corner) {
                        return isBelow ? corner.position[axis] < low[axis]
                                       : corner.position[axis] > high[axis];
                    });
                };
                if (!isBeyond(0, true) && !isBeyond(0, false) && !isBeyond(1, true) && !isBeyond(1, false)) {
                    for (const GLuint corner : kQuadIndices) {
                        areaIndices.push_back(static_cast<GLuint>(quad * 4) + corner);
                    }
                    span.count += static_cast<int>(kQuadIndices.size());
                    ++listed;
                }
            }
        }
        return listed;
    }

    /// Sends what `ListQuadsIn` listed to the card, for the draws that follow.
    void SendListedQuads() {
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[2]);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(areaIndices.size() * sizeof(GLuint)),
                     areaIndices.data(), GL_STREAM_DRAW);
    }

    void DrawCalls(const GpuFrame& frame, glm::ivec2 surface, Vec2 viewSize, std::span<const Span> spans) {
        const Program* inUse = nullptr;
        for (std::size_t index = 0; index < frame.calls.size(); ++index) {
            const GpuFrame::Call& call = frame.calls[index];
            const DrawState& state = call.state;
            if (call.clearsMasks) {
                ClearMasks(surface);
            } else if (state.shader != DrawState::Shader::mask) {
                glBindFramebuffer(GL_FRAMEBUFFER, 0);
            }
            if (spans[index].count == 0) {
                continue;
            }
            const Program& program = ProgramFor(state);
            if (std::exchange(inUse, &program) != &program) {
                program.Use(viewSize);
            }
            if (state.shader == DrawState::Shader::effect) {
                program.Set(call.effect);
            } else if (state.shader == DrawState::Shader::quick) {
                program.SetTint(state.tint);
            }
            Switch(GL_BLEND, state.blend);
            Note(Bind(state, call.texture));
            glDrawElements(GL_TRIANGLES, spans[index].count, GL_UNSIGNED_INT,
                           BufferOffset(spans[index].first * sizeof(GLuint)));
        }
    }

    /// Texel for pixel, without blending. The indices of its quad come first among those of the areas.
    void DrawLayer(Vec2 viewSize) {
        if (!copyProgram) {
            copyProgram.emplace(std::string(kFragmentPrelude) + kCopyShader);
        }
        copyProgram->Use(viewSize);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDisable(GL_BLEND);
        glBindTexture(GL_TEXTURE_2D, layer->Texture());
        glBindSampler(0, 0);  // the texture's own: nearest
        glDrawElements(GL_TRIANGLES, kQuadIndices.size(), GL_UNSIGNED_INT, BufferOffset(0));
    }

    /// Makes the copies of half-size levels that the frame reads and that are not there yet. Read from a
    /// texture of its own, such a level needs no mipmaps. A copy that the card cannot make is 0.
    void CopyHalfSizes(const GpuFrame& frame) {
        for (const GpuFrame::Call& call : frame.calls) {
            if (call.state.firstLevel == 0 || halves.contains(call.texture)) {
                continue;
            }
            const glm::ivec2 size = sizes.at(call.texture) / 2;
            GLuint half = 0;
            glGenTextures(1, &half);
            glBindTexture(GL_TEXTURE_2D, half);
            allSizes[half] = size;
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
            glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(textureFormat), size.x, size.y, 0,
                         textureFormat, GL_UNSIGNED_BYTE, nullptr);
            if (copyFramebuffers[0] == 0) {
                glGenFramebuffers(copyFramebuffers.size(), copyFramebuffers.data());
            }
            glBindFramebuffer(GL_READ_FRAMEBUFFER, copyFramebuffers[0]);
            glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, call.texture, 1);
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, copyFramebuffers[1]);
            glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, half, 0);
            const bool canCopy = glCheckFramebufferStatus(GL_READ_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE &&
                                 glCheckFramebufferStatus(GL_DRAW_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
            if (canCopy) {
                glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT,
                                  GL_NEAREST);
            }
            glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
            glBindFramebuffer(GL_READ_FRAMEBUFFER, copyFramebuffers[0]);
            glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            if (!canCopy) {
                allSizes.erase(half);
                glDeleteTextures(1, &half);
                half = 0;
            }
            halves.emplace(call.texture, half);
        }
    }

    void ForgetHalfSize(GLuint texture) {
        if (const auto half = halves.find(texture); half != halves.end()) {
            allSizes.erase(half->second);
            glDeleteTextures(1, &half->second);
            halves.erase(half);
        }
    }

    std::optional<Program> copyProgram;
    std::map<std::pair<DrawState::Shader, bool>, Program> programs;  // masked or not
    std::map<GLuint, glm::ivec2> sizes;                              // of the textures with mipmaps
    std::map<GLuint, glm::ivec2> allSizes;                           // of all textures
    std::map<GLuint, GLuint> halves;                                 // copies of their second levels, or 0
    std::array<GLuint, 2> copyFramebuffers{};                        // to read from, to draw into
    std::set<ProgramKey> knownStates;                                // drawn in, or prepared
    int newStates = 0;                                               // in this draw
    /// With mipmap levels or not, of sides a power of two or not.
    std::array<std::array<GLuint, 2>, 2> standIns{};
    std::optional<MaskLayer> masks;
    std::optional<LayerCopy> layer;
    bool hasNoRoomForLayer = false;
    GLenum textureFormat = HasExtension("GL_EXT_texture_format_BGRA8888") ? GL_BGRA_EXT : GL_RGBA;
    /// The window's pixels are read in the order they are kept in where the driver can, without a conversion.
    GLenum layerFormat =
        textureFormat == GL_BGRA_EXT && HasExtension("GL_EXT_read_format_bgra") ? GL_BGRA_EXT : GL_RGBA;
    std::vector<std::uint32_t> swapped;
    std::array<GLuint, 4> samplers{};
    std::array<GLuint, 3> buffers{};  // vertices, indices of all quads, indices of the quads in areas
    std::vector<GLuint> areaIndices;
    std::size_t indexedQuads = 0;
    bool hasDrawn = false;      // so a program is in use
    bool holdsDeleted = false;  // a deleted texture may still be bound from the last draw
};

namespace {
std::atomic<int> largestSide = Image::kLargestSide;
}  // namespace

Gpu::Gpu() : _objects(std::make_unique<Objects>()) {
    ReturnLargeBlocksToTheSystem();
    GLint side = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &side);
    if (side > 0) {
        largestSide = side;
    }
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

int Gpu::LargestSide() { return largestSide; }

Gpu::~Gpu() {
    for (const auto& [texture, half] : _objects->halves) {
        glDeleteTextures(1, &half);
    }
    for (const auto& standIns : _objects->standIns) {
        glDeleteTextures(standIns.size(), standIns.data());
    }
    glDeleteFramebuffers(_objects->copyFramebuffers.size(), _objects->copyFramebuffers.data());
    glDeleteSamplers(_objects->samplers.size(), _objects->samplers.data());
    glDeleteBuffers(_objects->buffers.size(), _objects->buffers.data());
}

GpuTextureId Gpu::CreateTexture(glm::ivec2 size, int levels) {
    if (std::exchange(_objects->holdsDeleted, false)) {
        LetGoOfDeletedTextures();
    }
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // First, so that the driver makes room for all levels at once.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels - 1);
    _objects->allSizes[texture] = size;
    if (levels > 1) {
        _objects->sizes[texture] = size;
    }
    const GLenum format = _objects->textureFormat;
    for (int level = 0; level < levels; ++level) {
        glTexImage2D(GL_TEXTURE_2D, level, static_cast<GLint>(format), size.x >> level, size.y >> level, 0,
                     format, GL_UNSIGNED_BYTE, nullptr);
    }
    return texture;
}

void Gpu::Upload(GpuTextureId texture, int level, int width, int firstRow,
                 std::span<const std::uint8_t> rows) {
    _objects->ForgetHalfSize(texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    const int height = static_cast<int>(rows.size()) / (width * kBytesPerPixel);
    const void* pixels = rows.data();
    if (_objects->textureFormat == GL_BGRA_EXT) {
        SwapRedAndBlue(rows, _objects->swapped);
        pixels = _objects->swapped.data();
    }
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, firstRow, width, height, _objects->textureFormat,
                    GL_UNSIGNED_BYTE, pixels);
}

void Gpu::DeleteTexture(GpuTextureId texture) {
    _objects->ForgetHalfSize(texture);
    _objects->sizes.erase(texture);
    _objects->allSizes.erase(texture);
    glDeleteTextures(1, &texture);
    _objects->holdsDeleted = _objects->holdsDeleted || (texture != 0 && _objects->hasDrawn);
}

GpuDrawn Gpu::Draw(const GpuFrame& frame, glm::ivec2 surface, glm::ivec4 view,
                   std::span<const PixelRect> areas, const StillLayer& layer) {
    const glm::ivec2 viewSize(view.z, view.w);
    // Before anything is drawn: the copies are blits, which the scissor of the layer or the areas clips.
    _objects->CopyHalfSizes(frame);
    glViewport(view.x, view.y, view.z, view.w);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (areas.empty() && viewSize != surface) {
        ClearColor(kBlack);
    }
    // After the frame's quads, one over the whole view that draws the layer.
    _objects->ReserveQuads(frame.vertices.size() / 4 + 1);
    const std::size_t bytes = frame.vertices.size() * sizeof(Vertex);
    constexpr std::uint32_t kWhite = 0xFFFFFFFF;
    const Vec2 size(viewSize);
    const std::array<Vertex, 4> layerQuad{{{{0, 0}, {0, 0}, {}, kWhite},
                                           {{size.x, 0}, {1, 0}, {}, kWhite},
                                           {{size.x, size.y}, {1, 1}, {}, kWhite},
                                           {{0, size.y}, {0, 1}, {}, kWhite}}};
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes + sizeof(layerQuad)), nullptr,
                 GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), frame.vertices.data());
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(bytes), sizeof(layerQuad), layerQuad.data());
    if (!frame.calls.empty()) {
        _objects->hasDrawn = true;
        _objects->holdsDeleted = false;
    }
    _objects->newStates = 0;
    GpuDrawn drawn;
    const int allQuads = static_cast<int>(frame.vertices.size() / 4);
    const bool hasLayer = _objects->layer && _objects->layer->Size() == viewSize;
    const bool isBuilt =
        areas.empty() && layer.step == StillLayer::Step::build && BuildLayer(frame, surface, view, layer);
    drawn.isLayerMissing = layer.step == StillLayer::Step::build && !isBuilt;
    if (isBuilt) {
        drawn.quads = allQuads;
    } else if (layer.step == StillLayer::Step::use && hasLayer) {
        const PixelRect whole(0, 0, viewSize);
        drawn.quads = DrawAreas(frame, surface, view, areas.empty() ? std::span(&whole, 1) : areas, layer);
    } else if (areas.empty()) {
        std::vector<Objects::Span> spans;
        for (const GpuFrame::Call& call : frame.calls) {
            spans.push_back(
                {call.firstQuad * kQuadIndices.size(), call.quads * static_cast<int>(kQuadIndices.size())});
        }
        glScissor(view.x, view.y, view.z, view.w);
        glEnable(GL_SCISSOR_TEST);
        if (!frame.isCovered) {
            ClearColor(frame.background);
        }
        // The viewport keeps the picture in its place, and a software driver is quicker without a scissor.
        glDisable(GL_SCISSOR_TEST);
        _objects->DrawCalls(frame, surface, viewSize, spans);
        drawn.quads = allQuads;
    } else {
        drawn.quads = DrawAreas(frame, surface, view, areas, {});
    }
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    drawn.newStates = _objects->newStates;
    return drawn;
}

bool Gpu::Prepare(const DrawState& state, glm::ivec2 size, int levels, glm::ivec2 surface, glm::ivec4 view) {
    Objects& objects = *_objects;
    // The copy of a half-size level, which such a draw reads, is a texture of one level.
    const bool readsHalfSize = state.firstLevel > 0 && levels > 1;
    const Objects::ProgramKey key = readsHalfSize ? Objects::KeyOf(state, false, size / 2, false)
                                                  : Objects::KeyOf(state, state.mipmaps, size, levels > 1);
    if (!objects.knownStates.insert(key).second) {
        return false;
    }
    glBindTexture(GL_TEXTURE_2D, objects.StandInFor(key));
    glBindSampler(0, objects.samplers[Objects::SamplerIndex(key.repeat, key.readsMipmaps)]);
    if (state.shader == DrawState::Shader::mask || state.isMasked) {
        // Its contents do not matter: each frame clears it before it draws masks.
        if (!objects.masks || objects.masks->Size() != surface) {
            objects.masks.emplace(surface);
        }
    }
    const glm::ivec2 viewSize(view.z, view.w);
    glViewport(view.x, view.y, view.z, view.w);
    glBindFramebuffer(GL_FRAMEBUFFER,
                      state.shader == DrawState::Shader::mask ? objects.masks->Framebuffer() : 0);
    const Program& program = objects.ProgramFor(state);
    program.Use(Vec2(viewSize));
    if (state.shader == DrawState::Shader::quick) {
        program.SetTint(state.tint);
    } else if (state.shader == DrawState::Shader::effect) {
        program.Set({});
    }
    Switch(GL_BLEND, state.blend);
    // One quad with all its corners on one point: the driver takes it through all its checks, and it covers
    // no pixel.
    const Vertex point{{0.5f, 0.5f}, {}, {}, 0};
    const std::array<Vertex, 4> quad{point, point, point, point};
    glBufferData(GL_ARRAY_BUFFER, sizeof(quad), quad.data(), GL_STREAM_DRAW);
    objects.ReserveQuads(1);
    glDrawElements(GL_TRIANGLES, kQuadIndices.size(), GL_UNSIGNED_INT, BufferOffset(0));
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    objects.hasDrawn = true;
    return true;
}

bool Gpu::BuildLayer(const GpuFrame& frame, glm::ivec2 surface, glm::ivec4 view, const StillLayer& layer) {
    const glm::ivec2 viewSize(view.z, view.w);
    if (_objects->hasNoRoomForLayer) {
        return false;
    }
    if (!_objects->layer || _objects->layer->Size() != viewSize) {
        _objects->layer.reset();
        _objects->layer.emplace(viewSize, _objects->layerFormat);
        if (!_objects->layer->IsThere()) {
            _objects->layer.reset();
            _objects->hasNoRoomForLayer = true;
            Log::Warn(
                fmt::format("The graphics card has no room for a {}x{} copy of the picture: all that "
                            "changes is drawn again with what is below it",
                            viewSize.x, viewSize.y));
            return false;
        }
    }
    const PixelRect whole(0, 0, viewSize);
    std::vector<Objects::Span> keptSpans;
    std::vector<Objects::Span> otherSpans;
    _objects->areaIndices.clear();
    _objects->ListQuadsIn(frame, whole, layer.kept, true, keptSpans);
    _objects->ListQuadsIn(frame, whole, layer.kept, false, otherSpans);
    _objects->SendListedQuads();
    glScissor(view.x, view.y, view.z, view.w);
    glEnable(GL_SCISSOR_TEST);
    if (!frame.isCovered) {
        ClearColor(frame.background);
    }
    glDisable(GL_SCISSOR_TEST);
    _objects->DrawCalls(frame, surface, Vec2(viewSize), keptSpans);
    _objects->layer->Take(view);
    _objects->DrawCalls(frame, surface, Vec2(viewSize), otherSpans);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _objects->buffers[1]);
    return true;
}

int Gpu::DrawAreas(const GpuFrame& frame, glm::ivec2 surface, glm::ivec4 view,
                   std::span<const PixelRect> areas, const StillLayer& layer) {
    const Vec2 viewSize(view.z, view.w);
    const bool usesLayer = layer.step == StillLayer::Step::use;
    std::vector<std::vector<Objects::Span>> spans(areas.size());
    _objects->areaIndices.clear();
    const auto layerQuad = static_cast<GLuint>(frame.vertices.size());
    for (const GLuint corner : kQuadIndices) {
        _objects->areaIndices.push_back(layerQuad + corner);
    }
    int drawn = 0;
    for (std::size_t area = 0; area < areas.size(); ++area) {
        drawn += _objects->ListQuadsIn(frame, areas[area],
                                       usesLayer ? std::span(layer.kept) : std::span<const std::uint8_t>(),
                                       false, spans[area]);
    }
    _objects->SendListedQuads();
    for (std::size_t area = 0; area < areas.size(); ++area) {
        const PixelRect& rect = areas[area];
        glScissor(view.x + rect.x, view.y + rect.y, rect.z, rect.w);
        glEnable(GL_SCISSOR_TEST);
        if (usesLayer) {
            _objects->DrawLayer(viewSize);
        }
        if (!usesLayer && !frame.isCovered) {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            ClearColor(frame.background);
        }
        _objects->DrawCalls(frame, surface, viewSize, spans[area]);
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _objects->buffers[1]);
    return drawn;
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
