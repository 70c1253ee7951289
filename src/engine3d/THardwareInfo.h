#pragma once
// What the GL context offers: its strings, extension flags and limits.
#include <string>
#include <vector>

struct THardwareInfo {
    static std::string Vendor, Renderer, OGLVersion, Extensions;
    static int VBOSupport, GLTCSupport, S3TCSupport, AnIsoSupport, MultiTexSupport, TexBlendSupport,
        CubemapSupport, DepthmapSupport, VPSupport, FPSupport, ShaderSupport, VSSupport, FSSupport, SLSupport;
    static int MaxTextures, MaxTexSize, MaxLights;

    static int GetInfo();
    // Sets the flags from an extension list (names separated by blanks; whole names only).
    static void ParseExtensions(const std::string& list);
    // The readable report, one line per entry.
    static std::vector<std::string> ReportLines();
    // Writes the report to the log (non-zero flag) or to standard output.
    static int DisplayInfo(int to_log = 0);
};
