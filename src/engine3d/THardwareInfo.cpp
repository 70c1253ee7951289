/*
 * Reads the current GL context's vendor, renderer and version strings, its extension list and
 * three limits into static fields, and formats them as a text report. GetInfo needs a current
 * context; GraphicsInit calls it after the loader starts. ParseExtensions turns the list into
 * flags, and ReportLines and DisplayInfo only format what is stored, so before GetInfo they show
 * empty strings and zeros.
 */
#include "engine3d/THardwareInfo.h"

#include "services/AppLog.h"

#include <GL/glew.h>

#include <cstdio>
#include <set>
#include <sstream>

std::string THardwareInfo::Vendor, THardwareInfo::Renderer, THardwareInfo::OGLVersion, THardwareInfo::Extensions;
int THardwareInfo::VBOSupport = 0, THardwareInfo::GLTCSupport = 0, THardwareInfo::S3TCSupport = 0,
    THardwareInfo::AnIsoSupport = 0, THardwareInfo::MultiTexSupport = 0, THardwareInfo::TexBlendSupport = 0,
    THardwareInfo::CubemapSupport = 0, THardwareInfo::DepthmapSupport = 0, THardwareInfo::VPSupport = 0,
    THardwareInfo::FPSupport = 0, THardwareInfo::ShaderSupport = 0, THardwareInfo::VSSupport = 0,
    THardwareInfo::FSSupport = 0, THardwareInfo::SLSupport = 0;
int THardwareInfo::MaxTextures = 0, THardwareInfo::MaxTexSize = 0, THardwareInfo::MaxLights = 0;

namespace {

std::string GLString(GLenum name) {
    const GLubyte* s = glGetString(name);
    // glGetString returns null without a context or for an unknown name. An empty string is used
    // instead, since building a std::string from null is undefined.
    return s ? reinterpret_cast<const char*>(s) : "";
}

}  // namespace

void THardwareInfo::ParseExtensions(const std::string& list) {
    std::set<std::string> names;
    std::istringstream in(list);
    // Splitting into a set means only whole names match. GL_ARB_texture_compression_rgtc alone
    // does not set GLTCSupport.
    for (std::string n; in >> n;) names.insert(n);
    auto has = [&](const char* n) { return names.count(n) ? 1 : 0; };
    VBOSupport = has("GL_ARB_vertex_buffer_object");
    GLTCSupport = has("GL_ARB_texture_compression");
    S3TCSupport = has("GL_EXT_texture_compression_s3tc");
    AnIsoSupport = has("GL_EXT_texture_filter_anisotropic");
    MultiTexSupport = has("GL_ARB_multitexture");
    TexBlendSupport = has("GL_EXT_texture_env_combine");
    CubemapSupport = has("GL_ARB_texture_cube_map");
    DepthmapSupport = has("GL_ARB_depth_texture");
    VPSupport = has("GL_ARB_vertex_program");
    FPSupport = has("GL_ARB_fragment_program");
    ShaderSupport = has("GL_ARB_shader_objects");
    VSSupport = has("GL_ARB_vertex_shader");
    FSSupport = has("GL_ARB_fragment_shader");
    SLSupport = has("GL_ARB_shading_language_100");
    // Shader support counts only when the vertex and fragment shader extensions are both listed as
    // well.
    if (!VSSupport || !FSSupport) ShaderSupport = 0;
}

int THardwareInfo::GetInfo() {
    Vendor = GLString(GL_VENDOR);
    Renderer = GLString(GL_RENDERER);
    OGLVersion = GLString(GL_VERSION);
    Extensions = GLString(GL_EXTENSIONS);
    ParseExtensions(Extensions);
    // v is shared by the three queries. A query the context rejects leaves v unchanged, so that
    // limit takes the previous value, or 0 for the first.
    GLint v = 0;
    glGetIntegerv(GL_MAX_TEXTURE_UNITS, &v);
    MaxTextures = v;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &v);
    MaxTexSize = v;
    glGetIntegerv(GL_MAX_LIGHTS, &v);
    MaxLights = v;
    // Clears a pending error flag, such as one left by a rejected limit query, so later code does
    // not see it.
    glGetError();
    return 0;
}

std::vector<std::string> THardwareInfo::ReportLines() {
    std::vector<std::string> lines = {"Trivect Hardwareinfo:", "", "Vendor:         " + Vendor,
                                      "Renderer:       " + Renderer, "OpenGL-Version: " + OGLVersion, "",
                                      "Max Texture Units: " + std::to_string(MaxTextures),
                                      "Max Texture Size:  " + std::to_string(MaxTexSize),
                                      "Max Lights:        " + std::to_string(MaxLights), "", "OpenGL Extensions:"};
    std::istringstream in(Extensions);
    // The extension list goes one name per line after the fixed header lines.
    for (std::string n; in >> n;) lines.push_back(n);   // every name, the last one included
    lines.push_back("");
    lines.push_back("- Ready -");
    return lines;
}

int THardwareInfo::DisplayInfo(int to_log) {
    for (const auto& line : ReportLines()) {
        if (to_log) AppLog(line);
        else std::printf("%s\n", line.c_str());
    }
    return 0;
}
