/*
 * Draws a frame with OpenGL ES 3: shadow casters go into a depth map, sky, surfaces and outlines
 * into an offscreen scene image, which a smoothing pass then brings to the target. BeginFrame
 * comes first, as it sizes the scene's buffers and advances the frame count by which mesh uploads
 * age. Shadow casters need BeginShadows before them, surfaces and outlines BeginSurfaces, because
 * these bind the program that the draws then fill with values. Finish leaves its target bound, so
 * a canvas drawn next lies over the smoothed picture. Meshes and textures are uploaded when first
 * drawn and cached.
 */
#include "engine/render/Gpu.h"

#include <string>

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/canvas/CanvasMesh.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shaders.h"
#include "engine/render/Texture.h"

namespace Engine {

namespace {

/// Uploads unused for this many frames are let go.
constexpr int UnusedFrames = 3;

// One interleaved vertex as it lies in a mesh's vertex buffer. Upload takes the offsets from this
// struct, but names the component counts and types itself, so a changed field type must be changed
// there too.
struct SurfaceVertex {
    Vec3 Position;
    Vec3 Normal;
    Vec2 Uv;
    Color32 Tint;
};

// Returns a compiled shader that the caller must delete. On failure the shader is deleted here and
// an Error carries the driver's log, cut to what the buffer holds.
GLuint Compile(GLenum stage, std::string_view source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.data();
    // A string_view need not end in a null character, so GL is told the length.
    const auto length = static_cast<GLint>(source.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    GLint isCompiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        glDeleteShader(shader);
        throw Error("A shader did not compile: {}", log);
    }
    return shader;
}

Vec4 V(Color c) { return c.ToVec4(); }

}  // namespace

// A linked program that deletes itself, with its uniform locations remembered by name. The Set
// overloads write to whichever program is in use, as glUniform does, so glUseProgram with this Id
// has to come first.
struct Gpu::Program {
    Program(std::string_view vertex, std::string_view fragment) {
        const GLuint v = Compile(GL_VERTEX_SHADER, vertex);
        const GLuint f = Compile(GL_FRAGMENT_SHADER, fragment);
        Id = glCreateProgram();
        glAttachShader(Id, v);
        glAttachShader(Id, f);
        glLinkProgram(Id);
        // Deleting an attached shader only marks it; GL frees it once the program is gone, so the
        // program stays whole.
        glDeleteShader(v);
        glDeleteShader(f);
        GLint isLinked = 0;
        glGetProgramiv(Id, GL_LINK_STATUS, &isLinked);
        if (!isLinked) {
            char log[2048] = {};
            glGetProgramInfoLog(Id, sizeof log, nullptr, log);
            throw Error("A shader did not link: {}", log);
        }
    }
    ~Program() { glDeleteProgram(Id); }

    // Asks GL once for each name and remembers the answer, including the -1 for a uniform that the
    // linker dropped. GL ignores values set at -1, so such a name does no harm.
    GLint At(const char* name) {
        const auto found = Uniforms.find(name);
        if (found != Uniforms.end()) return found->second;
        return Uniforms[name] = glGetUniformLocation(Id, name);
    }
    void Set(const char* name, float v) { glUniform1f(At(name), v); }
    void Set(const char* name, int v) { glUniform1i(At(name), v); }
    void Set(const char* name, Vec2 v) { glUniform2f(At(name), v.x, v.y); }
    void Set(const char* name, Vec3 v) { glUniform3f(At(name), v.x, v.y, v.z); }
    void Set(const char* name, Vec4 v) { glUniform4f(At(name), v.x, v.y, v.z, v.w); }
    // glm keeps matrices column by column, as GL expects, so no transposing is asked for.
    void Set(const char* name, const Mat4& m) { glUniformMatrix4fv(At(name), 1, GL_FALSE, &m[0][0]); }

    GLuint Id = 0;
    std::unordered_map<std::string, GLint> Uniforms;
};

// The GL copy of one mesh. An Array of 0 means that nothing has been uploaded yet; Count is in
// indices, not triangles, and LastUsed is the frame of the latest Upload call.
struct Gpu::Buffers {
    GLuint Array = 0;
    GLuint Vertices = 0;
    GLuint Indices = 0;
    GLsizei Count = 0;
    int LastUsed = 0;
};

// The GL copy of one texture. The weak pointer shows when the texture has died without keeping it
// alive, and Version is the one whose pixels were last sent.
struct Gpu::Image {
    std::weak_ptr<const Texture> Source;
    GLuint Id = 0;
    std::uint32_t Version = 0;
    int LastUsed = 0;
};

// Builds all programs and the objects whose size never changes, so a GL context must be current.
// The scene's buffers and the depth copy wait for BeginFrame and KeepDepth, which know the size.
Gpu::Gpu() {
    _surface = std::make_unique<Program>(Shaders::SurfaceVertex, Shaders::SurfaceFragment);
    _depth = std::make_unique<Program>(Shaders::DepthVertex, Shaders::DepthFragment);
    _sky = std::make_unique<Program>(Shaders::FullScreenVertex, Shaders::SkyFragment);
    _smoothing = std::make_unique<Program>(Shaders::FullScreenVertex, Shaders::SmoothingFragment);
    _canvas = std::make_unique<Program>(Shaders::CanvasVertex, Shaders::CanvasFragment);
    _blit = std::make_unique<Program>(Shaders::BlitVertex, Shaders::BlitFragment);
    _depthReader = std::make_unique<Program>(Shaders::FullScreenVertex, Shaders::DepthReaderFragment);
    // The full-screen passes draw three vertices with no attributes. Binding this empty array for
    // them keeps them from reading a mesh's buffers.
    glGenVertexArrays(1, &_emptyVertexArray);

    // Position and texture coordinates of each corner, counter-clockwise from the bottom left.
    const float quad[] = {0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 1, 1, 0, 1, 1, 0, 1, 0, 0, 1};
    glGenVertexArrays(1, &_blitArray);
    glGenBuffers(1, &_blitVertices);
    glBindVertexArray(_blitArray);
    glBindBuffer(GL_ARRAY_BUFFER, _blitVertices);
    glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 5 * sizeof(float), nullptr);
    glEnableVertexAttribArray(1);
    // Each corner is five floats, 20 bytes; the texture coordinates start after the three of the
    // position, 12 bytes in.
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 5 * sizeof(float), reinterpret_cast<void*>(3 * sizeof(float)));
    glBindVertexArray(0);

    glGenVertexArrays(1, &_canvasArray);
    glGenBuffers(1, &_canvasVertices);
    glGenBuffers(1, &_canvasIndices);
    glBindVertexArray(_canvasArray);
    glBindBuffer(GL_ARRAY_BUFFER, _canvasVertices);
    // The vertex array records this index buffer, so DrawCanvas can refill the indices after
    // binding the array alone. The GL_ARRAY_BUFFER binding is not recorded, which is why
    // DrawCanvas binds the vertices again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _canvasIndices);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(CanvasVertex),
                          reinterpret_cast<void*>(offsetof(CanvasVertex, Position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(CanvasVertex),
                          reinterpret_cast<void*>(offsetof(CanvasVertex, Uv)));
    glEnableVertexAttribArray(2);
    // Normalised, so that a byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(CanvasVertex),
                          reinterpret_cast<void*>(offsetof(CanvasVertex, Tint)));
    glBindVertexArray(0);

    // A single white texel, bound wherever a draw has no image, so that the sampler always has a
    // valid texture to read.
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &_white);
    glBindTexture(GL_TEXTURE_2D, _white);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // The default minifying filter wants mipmaps; with only one level the texture would count as
    // incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    glGenTextures(1, &_shadowMap);
    glBindTexture(GL_TEXTURE_2D, _shadowMap);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, ShadowMapSize, ShadowMapSize, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Sampling now returns the outcome of a comparison instead of a depth: 1 where the reference
    // is no farther than the stored caster, so lit, and 0 behind it. Linear filtering can then
    // blend neighbouring outcomes into a softer edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &_shadowFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _shadowFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _shadowMap, 0);
    // This framebuffer has depth alone, so colour output and reading are turned off.
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Runs a tiny triangle through the sky, shadow, surface, smoothing, canvas and blit programs,
// since drivers may put off part of their work until a program's first draw. It goes through
// BeginFrame at 4 by 4 pixels, so the next BeginFrame with another size reallocates the scene's
// buffers. The triangle's upload ages out like that of any other mesh.
void Gpu::Warm() {
    Mesh triangle;
    triangle.Add({0, 0, 0}, Axis::Back, {0, 0});
    triangle.Add({1, 0, 0}, Axis::Back, {1, 0});
    triangle.Add({0, 1, 0}, Axis::Back, {0, 1});
    triangle.AddTriangle(0, 1, 2);
    const unsigned target = CreateTarget(4, 4);
    BeginFrame(4, 4);
    DrawSky(Mat4(1), Color::White(), Color::White(), Axis::Up, Color::White());
    BeginShadows(Mat4(1));
    DrawShadowCaster(triangle, Mat4(1));
    EndShadows();
    BeginSurfaces(ViewLight{.HasShadows = true});
    for (const Blending blending : {Blending::Opaque, Blending::Transparent}) {
        DrawSurface(triangle, Mat4(1), {.Blend = blending});
    }
    Finish(target);
    CanvasMesh canvas;
    canvas.Vertices = {{{0, 0}, {0, 0}, {}}, {{4, 0}, {1, 0}, {}}, {{0, 4}, {0, 1}, {}}};
    canvas.Indices = {0, 1, 2};
    canvas.Draws = {{.Shade = CanvasShade::Image, .Clip = {{0, 0}, {4, 4}}, .IndexCount = 3},
                    {.Shade = CanvasShade::Text, .Clip = {{0, 0}, {4, 4}}, .IndexCount = 3}};
    DrawCanvas(canvas, {4, 4});
    // Waits until the queued draws are done, so that their cost falls here and not in a later
    // frame.
    glFinish();
    DeleteTarget(target);
    Blit(nullptr, Color::White(), Blending::Opaque, nullptr, 4, 4);
}

// Needs the GL context still current. Names that are still 0, such as the depth copy's when
// KeepDepth never ran, are ignored by GL. The programs follow after this body, through their own
// destructors, so the context has to outlast those too.
Gpu::~Gpu() {
    for (auto& [id, buffers] : _meshes) {
        glDeleteVertexArrays(1, &buffers.Array);
        glDeleteBuffers(1, &buffers.Vertices);
        glDeleteBuffers(1, &buffers.Indices);
    }
    for (auto& [texture, image] : _textures) glDeleteTextures(1, &image.Id);
    glDeleteVertexArrays(1, &_emptyVertexArray);
    glDeleteVertexArrays(1, &_canvasArray);
    glDeleteBuffers(1, &_canvasVertices);
    glDeleteBuffers(1, &_canvasIndices);
    glDeleteVertexArrays(1, &_blitArray);
    glDeleteBuffers(1, &_blitVertices);
    glDeleteTextures(1, &_white);
    glDeleteTextures(1, &_shadowMap);
    glDeleteFramebuffers(1, &_shadowFramebuffer);
    glDeleteFramebuffers(1, &_depthFramebuffer);
    glDeleteTextures(1, &_depthTexture);
    glDeleteFramebuffers(1, &_sceneFramebuffer);
    glDeleteTextures(1, &_sceneColor);
    glDeleteRenderbuffers(1, &_sceneDepth);
}

// Starts a frame: resets the counters, frees stale uploads, fits the scene's buffers to the size
// and leaves the scene framebuffer bound and cleared.
void Gpu::BeginFrame(int width, int height) {
    ++_frame;
    _draws = 0;
    _triangles = 0;
    std::erase_if(_meshes, [this](auto& entry) {
        const Buffers& buffers = entry.second;
        // A mesh last uploaded or drawn in frame 10 is still kept in frame 12, where the
        // difference is 2, and is freed at the start of frame 13.
        if (_frame - buffers.LastUsed < UnusedFrames) return false;
        glDeleteVertexArrays(1, &buffers.Array);
        glDeleteBuffers(1, &buffers.Vertices);
        glDeleteBuffers(1, &buffers.Indices);
        return true;
    });
    // Textures go by ownership, not by age: an upload stays while anyone holds its texture,
    // however long it goes undrawn, and is freed in the first frame after the last owner has let
    // go.
    std::erase_if(_textures, [](auto& entry) {
        if (!entry.second.Source.expired()) return false;
        glDeleteTextures(1, &entry.second.Id);
        return true;
    });
    // Storage is made anew only when the size changes; the GL names are created once and kept, so
    // the framebuffer stays the same object.
    if (width != _width || height != _height || !_sceneFramebuffer) {
        _width = width;
        _height = height;
        if (!_sceneFramebuffer) {
            glGenFramebuffers(1, &_sceneFramebuffer);
            glGenTextures(1, &_sceneColor);
            glGenRenderbuffers(1, &_sceneDepth);
        }
        glBindTexture(GL_TEXTURE_2D, _sceneColor);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glBindRenderbuffer(GL_RENDERBUFFER, _sceneDepth);
        // The stencil part is for DrawOutline, which marks a silhouette in it.
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
        glBindFramebuffer(GL_FRAMEBUFFER, _sceneFramebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _sceneColor, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _sceneDepth);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _sceneFramebuffer);
    glViewport(0, 0, width, height);
    // glClear obeys the scissor and the depth mask. A rectangle left by SetViewport would confine
    // the clear to one view, and a mask left off by a canvas or a transparent surface would leave
    // the old depth in place.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    // What shows where no camera draws.
    glClearColor(0.53f, 0.75f, 0.92f, 1);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

// Redraws the scene image through the smoothing program onto the target, replacing what was there.
// The target stays bound with a full viewport. The size is that of the last BeginFrame, so the
// target should be as large.
void Gpu::Finish(unsigned target) {
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(0, 0, _width, _height);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_STENCIL_TEST);
    glUseProgram(_smoothing->Id);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _sceneColor);
    _smoothing->Set("uImage", 0);
    // The step from one pixel to the next in texture coordinates: 0.00125 across for a width of
    // 800.
    _smoothing->Set("uTexel", Vec2(1.0f / _width, 1.0f / _height));
    glBindVertexArray(_emptyVertexArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

// Confines drawing and clearing to a rectangle counted from the bottom left. The viewport alone
// would not do, as glClear ignores it; the scissor is what holds the clear back.
void Gpu::SetViewport(Rect pixels) {
    const int x = RoundToInt(pixels.Min.x);
    const int y = RoundToInt(pixels.Min.y);
    // The size is the difference of the rounded edges, not a rounded size, so neighbouring views
    // meet without gap or overlap. Edges at 0, 100.4 and 200.7 give one view from 0 to 100 and one
    // from 100 to 201. A reversed rectangle becomes empty, since GL rejects negative sizes.
    const int width = std::max(0, RoundToInt(pixels.Max.x) - x);
    const int height = std::max(0, RoundToInt(pixels.Max.y) - y);
    glViewport(x, y, width, height);
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, width, height);
}

void Gpu::ClearColor(Color color) {
    glClearColor(color.R, color.G, color.B, color.A);
    // Without this a depth mask left off by an earlier draw would make the clear skip the depth
    // buffer.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void Gpu::ClearDepth() {
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

// Clears the view's depth and stencil, then paints the background. With the depth test off GL
// writes no depth either, so whatever is drawn afterwards covers the sky.
void Gpu::DrawSky(const Mat4& viewProjection, Color top, Color horizon, Vec3 sun, Color sunColor) {
    ClearDepth();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glUseProgram(_sky->Id);
    // The inverse takes positions on the screen back into the world.
    _sky->Set("uInverseViewProjection", glm::inverse(viewProjection));
    _sky->Set("uTop", Vec3(top.R, top.G, top.B));
    _sky->Set("uHorizon", Vec3(horizon.R, horizon.G, horizon.B));
    _sky->Set("uSunDirection", sun);
    _sky->Set("uSunColor", Vec3(sunColor.R, sunColor.G, sunColor.B));
    glBindVertexArray(_emptyVertexArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    ++_draws;
}

// Finds the mesh's buffers by its Id or fills them on first sight, and marks them as used in this
// frame. An Id that is already uploaded is not read again, so changed geometry shows only under a
// new Id. Normals and Uvs must have an entry for each position; Colors may be empty, which means
// white, or must be as long.
Gpu::Buffers& Gpu::Upload(const Mesh& mesh) {
    Buffers& buffers = _meshes[mesh.Id];
    buffers.LastUsed = _frame;
    if (buffers.Array) return buffers;
    std::vector<SurfaceVertex> vertices(mesh.Positions.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        vertices[i] = {mesh.Positions[i], mesh.Normals[i], mesh.Uvs[i],
                       mesh.Colors.empty() ? Color32{255, 255, 255, 255} : mesh.Colors[i]};
    }
    glGenVertexArrays(1, &buffers.Array);
    glGenBuffers(1, &buffers.Vertices);
    glGenBuffers(1, &buffers.Indices);
    glBindVertexArray(buffers.Array);
    glBindBuffer(GL_ARRAY_BUFFER, buffers.Vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(SurfaceVertex)), vertices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers.Indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.Indices.size() * sizeof(std::uint32_t)),
                 mesh.Indices.data(), GL_STATIC_DRAW);
    const auto attribute = [](GLuint index, GLint count, GLenum type, GLboolean normalised, std::size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, count, type, normalised, sizeof(SurfaceVertex), reinterpret_cast<void*>(offset));
    };
    attribute(0, 3, GL_FLOAT, GL_FALSE, offsetof(SurfaceVertex, Position));
    attribute(1, 3, GL_FLOAT, GL_FALSE, offsetof(SurfaceVertex, Normal));
    attribute(2, 2, GL_FLOAT, GL_FALSE, offsetof(SurfaceVertex, Uv));
    attribute(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(SurfaceVertex, Tint));
    // Unbound so that a later index buffer binding is not recorded in this mesh's array.
    glBindVertexArray(0);
    buffers.Count = static_cast<GLsizei>(mesh.Indices.size());
    return buffers;
}

// Returns the GL name for a texture, sending its pixels only when they are new. It binds to
// whichever texture unit is active, so callers select unit 0 first, and they bind the result
// themselves because the white texel is returned unbound.
unsigned Gpu::Upload(const std::shared_ptr<const Texture>& texture) {
    if (!texture || texture->Width() == 0) return _white;
    Image& image = _textures[texture.get()];
    // The cache is keyed by address, and a new texture may get the address of a dead one. The weak
    // pointer then no longer matches, so the entry starts over while its GL name is reused. A
    // fresh entry takes the same path.
    if (image.Source.lock() != texture) image = Image{texture, image.Id, 0, 0};
    image.LastUsed = _frame;
    if (!image.Id) glGenTextures(1, &image.Id);
    glBindTexture(GL_TEXTURE_2D, image.Id);
    // The filters and the wrapping are read along with the pixels, so a change to them takes
    // effect with the texture's next version.
    if (image.Version != texture->Version()) {
        image.Version = texture->Version();
        const Bitmap& pixels = texture->Pixels();
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels.Width, pixels.Height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels.Pixels.data());
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, texture->IsSmooth ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, texture->IsSmooth ? GL_LINEAR : GL_NEAREST);
        const GLint wrap = texture->Repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    }
    return image.Id;
}

// Draws a range of the uploaded indices, cut to what is there; an IndexCount of 0 means up to the
// end. Of 300 indices, a part from 240 with a count of 120 draws the last 60, which are 20
// triangles, and a part starting at 300 or later draws nothing.
void Gpu::DrawIndexed(const Buffers& buffers, SubMesh part) {
    const auto total = static_cast<std::uint32_t>(buffers.Count);
    const std::uint32_t first = std::min(part.FirstIndex, total);
    const std::uint32_t count = part.IndexCount == 0 ? total - first : std::min(part.IndexCount, total - first);
    if (count == 0) return;
    glBindVertexArray(buffers.Array);
    // With an index buffer bound, the last argument is an offset in bytes: index 240 lies at 960.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(static_cast<std::uintptr_t>(first) * sizeof(std::uint32_t)));
    ++_draws;
    _triangles += static_cast<int>(count / 3);
}

// Turns drawing to the shadow map, seen from the light. The depth program stays in use for the
// DrawShadowCaster calls that follow, until EndShadows.
void Gpu::BeginShadows(const Mat4& lightViewProjection) {
    _lightViewProjection = lightViewProjection;
    glBindFramebuffer(GL_FRAMEBUFFER, _shadowFramebuffer);
    glViewport(0, 0, ShadowMapSize, ShadowMapSize);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depth away from the light, more so on steep faces, so that a surface does
    // not shadow itself through rounding.
    glPolygonOffset(1.5f, 2.0f);
    glUseProgram(_depth->Id);
    _depth->Set("uViewProjection", lightViewProjection);
}

// Sets only the model matrix; the program and the light's matrix are those of BeginShadows.
void Gpu::DrawShadowCaster(const Mesh& mesh, const Mat4& model) {
    if (mesh.Indices.empty()) return;
    _depth->Set("uModel", model);
    DrawIndexed(Upload(mesh));
}

// Goes back to the scene framebuffer, but the viewport keeps the map's size and the scissor stays
// off, so a view sets its own rectangle before it draws.
void Gpu::EndShadows() {
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindFramebuffer(GL_FRAMEBUFFER, _sceneFramebuffer);
}

// Sets what all surfaces of a view share; SetSurfaceUniforms adds what differs from draw to draw.
// The light is kept because its HasShadows is asked for again at each draw.
void Gpu::BeginSurfaces(const ViewLight& light) {
    _light = light;
    glEnable(GL_DEPTH_TEST);
    // Equal depths pass, so a mesh can be drawn a second time over itself.
    glDepthFunc(GL_LEQUAL);
    glUseProgram(_surface->Id);
    Program& p = *_surface;
    p.Set("uViewProjection", light.ViewProjection);
    p.Set("uLightMatrix", light.LightMatrix);
    p.Set("uEye", light.Eye);
    p.Set("uSunDirection", light.SunDirection);
    p.Set("uSunColor", Vec3(V(light.SunColor)));
    p.Set("uSkyFill", Vec3(V(light.SkyFill)));
    p.Set("uRimColor", Vec3(V(light.RimColor)));
    p.Set("uRimStrength", light.RimStrength);
    p.Set("uFogColor", Vec3(V(light.FogColor)));
    p.Set("uFog", light.Fog);
    p.Set("uTime", light.Time);
    // Softness is given in texels and the shader gets texture coordinates: 1.5 texels on a map
    // 1000 wide would be 0.0015.
    p.Set("uShadowTexel", light.ShadowSoftness / ShadowMapSize);
    // Each sampler has a unit of its own. GL refuses a draw in which samplers of different types
    // share one, as the comparing shadow sampler and a plain one would.
    p.Set("uMainTex", 0);
    p.Set("uShadowMap", 1);
    p.Set("uCameraDepthTexture", 2);
    // A w of 0 says that this view has no copy of the depth yet; KeepDepth sets it to 1. Until
    // then the white texel fills the third unit.
    _depthParameters.w = 0;
    p.Set("uDepthParameters", _depthParameters);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, _shadowMap);
    glActiveTexture(GL_TEXTURE2);
    glBindTexture(GL_TEXTURE_2D, _white);
    // Unit 0 is left active because Upload binds to the active one, and would otherwise replace
    // the depth or shadow texture.
    glActiveTexture(GL_TEXTURE0);
}

// Copies the scene's depth into a texture, so that surfaces drawn later in the view can read what
// lies behind them while the scene's own depth stays attached. It sets uniforms of the surface
// program, so it belongs after BeginSurfaces and after the surfaces that the copy should contain.
void Gpu::KeepDepth(Vec2 nearFar, bool orthographic) {
    if (!_depthTexture || _depthWidth != _width || _depthHeight != _height) {
        if (!_depthTexture) {
            glGenTextures(1, &_depthTexture);
            glGenFramebuffers(1, &_depthFramebuffer);
        }
        _depthWidth = _width;
        _depthHeight = _height;
        // A copy of depth needs the same format at both ends, so it matches the scene's depth and stencil.
        glBindTexture(GL_TEXTURE_2D, _depthTexture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH24_STENCIL8, _width, _height, 0, GL_DEPTH_STENCIL, GL_UNSIGNED_INT_24_8,
                     nullptr);
        // Depth is not filterable here.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glBindFramebuffer(GL_FRAMEBUFFER, _depthFramebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D, _depthTexture, 0);
        const GLenum none = GL_NONE;
        glDrawBuffers(1, &none);
        glReadBuffer(GL_NONE);
    }
    // The copy keeps to the view's scissor; the rest of the texture holds what earlier views left.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _sceneFramebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _depthFramebuffer);
    // GL allows no other filter than nearest when depth is copied.
    glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, _sceneFramebuffer);
    // The near and far distances, then 1 for an orthographic view, then 1 for a copy that is
    // present.
    _depthParameters = {nearFar.x, nearFar.y, orthographic ? 1.0f : 0.0f, 1.0f};
    Program& p = *_surface;
    p.Set("uDepthParameters", _depthParameters);
    p.Set("uDepthTexel", Vec2(1.0f / _width, 1.0f / _height));
    glActiveTexture(GL_TEXTURE2);
    glBindTexture(GL_TEXTURE_2D, _depthTexture);
    glActiveTexture(GL_TEXTURE0);
}

// Returns the distances of the latest depth copy, top row first, or nothing if none was ever made.
// ES cannot read depth back directly, so a shader packs it into the colours of a temporary target.
// Afterwards framebuffer 0 is bound, not the scene's.
std::vector<float> Gpu::ReadDepth() {
    if (!_depthTexture) return {};
    const unsigned target = CreateTarget(_depthWidth, _depthHeight);
    glViewport(0, 0, _depthWidth, _depthHeight);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_BLEND);
    glUseProgram(_depthReader->Id);
    _depthReader->Set("uCameraDepthTexture", 0);
    _depthReader->Set("uDepthParameters", _depthParameters);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _depthTexture);
    glBindVertexArray(_emptyVertexArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    const Bitmap packed = ReadPixels(target, _depthWidth, _depthHeight);
    DeleteTarget(target);
    // Each pixel holds the distance over the far distance in 24 bits, the highest byte in red.
    std::vector<float> distances(static_cast<std::size_t>(_depthWidth) * _depthHeight);
    for (std::size_t i = 0; i < distances.size(); ++i) {
        const std::uint8_t* rgb = &packed.Pixels[i * 4];
        // Bytes 128, 0, 0 make 8388608, about half of 16777215; with a far distance of 100 that is
        // about 50. A float holds every whole number of 24 bits exactly, so nothing is lost in the
        // cast.
        const float fraction = static_cast<float>((rgb[0] << 16) | (rgb[1] << 8) | rgb[2]) / 16777215.0f;
        distances[i] = fraction * _depthParameters.y;
    }
    return distances;
}

// Sets what one draw needs beyond BeginSurfaces, whose program must still be in use. Shadows are
// received only if both the look and the view's light have them. Blending and depth writes are set
// on both paths, so nothing carries over from the draw before.
void Gpu::SetSurfaceUniforms(const SurfaceLook& look, float inflate) {
    Program& p = *_surface;
    p.Set("uShading", static_cast<int>(look.Shade));
    p.Set("uColor", V(look.Base));
    p.Set("uColorDark", V(look.Dark));
    p.Set("uShadowLight", V(look.ShadowLight));
    p.Set("uShadowDark", V(look.ShadowDark));
    p.Set("uEmission", V(look.Emission));
    p.Set("uSpecular", V(look.Specular));
    p.Set("uReceivesShadows", look.ReceivesShadows && _light.HasShadows ? 1.0f : 0.0f);
    p.Set("uInflate", inflate);
    p.Set("uHasTexture", look.Image ? 1.0f : 0.0f);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, Upload(look.Image));
    if (look.Blend == Blending::Opaque) {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    } else {
        glEnable(GL_BLEND);
        // The colour is weighted by its alpha, and additive looks leave what is behind undimmed.
        // Alpha itself builds up as coverage: 0.5 over 0.5 gives 0.75.
        glBlendFuncSeparate(GL_SRC_ALPHA, look.Blend == Blending::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                            GL_ONE_MINUS_SRC_ALPHA);
        // Blended surfaces are tested against depth but do not write it, or they would hide others
        // drawn later behind them. They therefore belong after the opaque ones.
        glDepthMask(GL_FALSE);
    }
}

void Gpu::DrawSurface(const Mesh& mesh, const Mat4& model, const SurfaceLook& look, SubMesh part) {
    if (mesh.Indices.empty()) return;
    // The inflation goes back to 0, as an outline drawn before may have left its width in the
    // program.
    SetSurfaceUniforms(look, 0);
    _surface->Set("uModel", model);
    DrawIndexed(Upload(mesh), part);
}

// Marks the mesh's silhouette in the stencil, tints the mesh itself with the two fills, then draws
// a grown copy that shows only outside the mark. Visible and hidden parts are told apart by the
// depth already in the scene, so it comes after the surfaces that may cover the mesh. The surface
// program of BeginSurfaces must be in use.
void Gpu::DrawOutline(const Mesh& mesh, const Mat4& model, const OutlineLook& outline) {
    if (mesh.Indices.empty()) return;
    Buffers& buffers = Upload(mesh);
    const auto flat = [](Color color) {
        SurfaceLook look;
        look.Shade = Shading::Unlit;
        look.Blend = color.A < 1 ? Blending::Transparent : Blending::Opaque;
        look.Base = color;
        return look;
    };
    // The whole silhouette, hidden parts too, goes into the stencil, so that the band stays outside it.
    glEnable(GL_STENCIL_TEST);
    // Cleared for each outline, so that the silhouette of one mesh does not cut into the band of
    // another.
    glClear(GL_STENCIL_BUFFER_BIT);
    glStencilFunc(GL_ALWAYS, 1, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    SetSurfaceUniforms(flat(Color::White()), 0);
    // This has to follow SetSurfaceUniforms, which turns depth writes on for an opaque look. With
    // every depth passing, the hidden parts would otherwise overwrite the depth of what covers
    // them.
    glDepthMask(GL_FALSE);
    glDepthFunc(GL_ALWAYS);
    // Holds for all the passes below, since SetSurfaceUniforms leaves the model matrix alone.
    _surface->Set("uModel", model);
    DrawIndexed(buffers);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);

    // The front is what passes the depth test, the back what fails it; neither hides anything.
    const auto pass = [&](Color color, float inflate, GLenum depthTest) {
        if (color.A <= 0) return;
        SurfaceLook look = flat(color);
        // Set even for a full alpha, because the transparent path is the one that keeps depth
        // writes off.
        look.Blend = Blending::Transparent;
        SetSurfaceUniforms(look, inflate);
        glDepthFunc(depthTest);
        DrawIndexed(buffers);
    };
    // Only faces towards the camera, or the mesh's own far side would count as hidden behind its near side.
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    glCullFace(GL_BACK);
    // The fills lie within the mark, so the stencil must let them through; only the band is held
    // outside.
    glStencilFunc(GL_ALWAYS, 1, 0xFF);
    // The fills lie on the surface itself: pulled a little towards the camera, they pass against its own depth.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1.0f, -4.0f);
    pass(outline.FrontFill, 0, GL_LEQUAL);
    pass(outline.BackFill, 0, GL_GREATER);
    glDisable(GL_POLYGON_OFFSET_FILL);
    // Every face of the grown hull counts for the band, so that flat-sided shapes get one at their edges too.
    glDisable(GL_CULL_FACE);
    // Only pixels without the mark pass, which leaves of the grown hull the rim beyond the
    // silhouette.
    glStencilFunc(GL_NOTEQUAL, 1, 0xFF);
    pass(outline.Front, outline.Width, GL_LEQUAL);
    pass(outline.Back, outline.Width, GL_GREATER);
    // BeginSurfaces sets the depth test once for a whole view, so the surfaces after this outline
    // rely on its being put back.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_STENCIL_TEST);
}

// Draws into whichever framebuffer is bound, in the order of the list, so later draws lie over
// earlier ones. The viewport is the full size of the last BeginFrame, and clip rectangles are in
// pixels from the bottom left.
void Gpu::DrawCanvas(const CanvasMesh& canvas, Vec2 screen) {
    if (canvas.Indices.empty()) return;
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glViewport(0, 0, _width, _height);
    glEnable(GL_SCISSOR_TEST);
    glUseProgram(_canvas->Id);
    Program& p = *_canvas;
    p.Set("uScreen", screen);
    p.Set("uImage", 0);
    glBindVertexArray(_canvasArray);
    glBindBuffer(GL_ARRAY_BUFFER, _canvasVertices);
    // All draws of the list share these two buffers. Giving them new storage each time lets the
    // driver avoid waiting for earlier draws that still read the old contents.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(canvas.Vertices.size() * sizeof(CanvasVertex)),
                 canvas.Vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(canvas.Indices.size() * sizeof(std::uint32_t)),
                 canvas.Indices.data(), GL_STREAM_DRAW);
    for (const CanvasDraw& draw : canvas.Draws) {
        if (draw.IndexCount == 0 || draw.FirstIndex + draw.IndexCount > canvas.Indices.size()) continue;
        // Clips grow outwards to whole pixels, so that partly covered edges are kept: 10.3 to 20.2
        // becomes 10 to 21, which is 11 wide. They are then cut to the screen, and a clip with
        // nothing left is skipped before it can give glScissor a negative size.
        const int x = std::max(0, FloorToInt(draw.Clip.Min.x));
        const int y = std::max(0, FloorToInt(draw.Clip.Min.y));
        const int right = std::min(_width, CeilToInt(draw.Clip.Max.x));
        const int top = std::min(_height, CeilToInt(draw.Clip.Max.y));
        if (right <= x || top <= y) continue;
        glScissor(x, y, right - x, top - y);
        glActiveTexture(GL_TEXTURE0);
        // Without an image this binds the white texel, and uHasImage tells the shader so.
        glBindTexture(GL_TEXTURE_2D, Upload(draw.Image));
        p.Set("uHasImage", draw.Image ? 1.0f : 0.0f);
        p.Set("uShade", static_cast<int>(draw.Shade));
        p.Set("uSoftness", draw.Softness);
        p.Set("uOutlineWidth", draw.OutlineWidth);
        p.Set("uOutlineColor", V(draw.OutlineColor));
        p.Set("uSaturation", draw.Saturation);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(draw.IndexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<std::uintptr_t>(draw.FirstIndex) * sizeof(std::uint32_t)));
        ++_draws;
        _triangles += static_cast<int>(draw.IndexCount / 3);
    }
    glBindVertexArray(0);
    glDisable(GL_SCISSOR_TEST);
}

// Draws the image into a temporary target and returns the pixels. The tint applies to the image,
// not to the picture under it, which is drawn only when the blending is not opaque. A null image
// is drawn from the white texel. Framebuffer 0 is bound afterwards, so a scene in progress would
// have to bind its own again.
Bitmap Gpu::Blit(const std::shared_ptr<const Texture>& image, Color tint, Blending blending,
                 const std::shared_ptr<const Texture>& under, int width, int height) {
    const unsigned target = CreateTarget(width, height);
    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_BLEND);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glUseProgram(_blit->Id);
    // Maps the quad, whose corners run from 0 to 1, onto the whole target.
    _blit->Set("uProjection", glm::ortho(0.0f, 1.0f, 0.0f, 1.0f, -1.0f, 1.0f));
    _blit->Set("uImage", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(_blitArray);
    if (blending != Blending::Opaque && under) {
        glBindTexture(GL_TEXTURE_2D, Upload(under));
        _blit->Set("uTint", V(Color::White()));
        glDrawArrays(GL_TRIANGLE_FAN, 0, 4);
        glEnable(GL_BLEND);
        if (blending == Blending::Additive) {
            // Adds the image's colour times its alpha and keeps the alpha from below: 0.6 at alpha
            // 0.5 over 0.4 gives 0.7. The ordinary blend in the other branch gives 0.5.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        } else {
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        }
    }
    glBindTexture(GL_TEXTURE_2D, Upload(image));
    _blit->Set("uTint", V(tint));
    glDrawArrays(GL_TRIANGLE_FAN, 0, 4);
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    ++_draws;
    Bitmap picture = ReadPixels(target, width, height);
    DeleteTarget(target);
    return picture;
}

// Makes a framebuffer with colour and no depth, and leaves it bound, which Blit and ReadDepth
// count on. Only the framebuffer is returned; it holds the name of its colour buffer for
// DeleteTarget, with which each call is to be paired.
unsigned Gpu::CreateTarget(int width, int height) {
    GLuint framebuffer = 0;
    GLuint color = 0;
    glGenFramebuffers(1, &framebuffer);
    glGenRenderbuffers(1, &color);
    glBindRenderbuffer(GL_RENDERBUFFER, color);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
    return framebuffer;
}

// Frees a target of CreateTarget together with its colour buffer. That name is asked from the
// attachment, so it has to be fetched while the framebuffer still exists and is bound.
void Gpu::DeleteTarget(unsigned framebuffer) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    GLint color = 0;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME,
                                          &color);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    const auto name = static_cast<GLuint>(color);
    glDeleteRenderbuffers(1, &name);
    glDeleteFramebuffers(1, &framebuffer);
}

// Waits for the drawing to finish and returns the pixels as RGBA, top row first. The framebuffer
// stays bound.
Bitmap Gpu::ReadPixels(unsigned framebuffer, int width, int height) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    Bitmap bitmap;
    bitmap.Width = width;
    bitmap.Height = height;
    bitmap.Pixels.resize(static_cast<std::size_t>(width) * height * 4);
    std::vector<std::uint8_t> rows(bitmap.Pixels.size());
    // Rows follow one another without padding, as the stride below assumes.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    // GL reads from the bottom row up.
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    for (int y = 0; y < height; ++y) {
        // With a height of 3, the first row of the bitmap comes from row 2 as read, and the last
        // from row 0.
        std::copy_n(&rows[(height - 1 - y) * stride], stride, &bitmap.Pixels[y * stride]);
    }
    return bitmap;
}

}  // namespace Engine
