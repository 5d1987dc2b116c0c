#include "PluginFolder.h"

#include <algorithm>
#include <cctype>

#include "StandIn.h"

namespace {

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

bool IsPluginModuleName(const std::string& fileName) {
    static const char* const extensions[] = {".dlu", ".dlt", ".dlo", ".dlm", ".dle"};
    std::string name = Lower(fileName);
    for (const char* ext : extensions) {
        // The name must be longer than the extension, so a file called just ".dlu" is not taken;
        // "Conv.DLU" lowercases to "conv.dlu" and matches.
        size_t n = std::char_traits<char>::length(ext);
        if (name.size() > n && name.compare(name.size() - n, n, ext) == 0) return true;
    }
    return false;
}

PluginFolder::~PluginFolder() {
    // i-- > 0 walks from size-1 down to 0 and does nothing when empty.
    for (size_t i = modules.size(); i-- > 0;) StandIn::UnloadPluginModule(modules[i]);
}

bool PluginFolder::Load(const std::string& dir, ULONG hostVersion,
                        std::vector<std::string>& refused, std::string& error,
                        const std::vector<std::string>& leaveOut) {
    DWORD attributes = GetFileAttributesA(dir.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        error = "plug-in folder " + dir + " not found";
        return false;
    }
    std::vector<std::string> files;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((dir + "\\*").c_str(), &found);
    // A failed search loads nothing and Load still returns true.
    if (search != INVALID_HANDLE_VALUE) {
        do {
            bool left = false;
            for (const std::string& l : leaveOut) left = left || Lower(l) == Lower(found.cFileName);
            if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && !left &&
                IsPluginModuleName(found.cFileName))
                files.push_back(found.cFileName);
        } while (FindNextFileA(search, &found));
        FindClose(search);
    }
    // The folder's listing order is the file system's; names give every run
    // the same classes in the same order.
    std::sort(files.begin(), files.end(), [](const std::string& a, const std::string& b) {
        std::string la = Lower(a), lb = Lower(b);
        // Without case first, then by exact bytes for names equal without case: "a.dlu", then
        // "B.dlu", then "b.dlu".
        return la != lb ? la < lb : a < b;
    });
    for (const std::string& file : files) LoadModule(dir + "\\" + file, hostVersion, refused);
    return true;
}

bool PluginFolder::LoadModule(const std::string& path, ULONG hostVersion,
                              std::vector<std::string>& refused) {
    CStr why;
    HMODULE module = StandIn::LoadPluginModule(path.c_str(), hostVersion, why);
    if (!module) {
        refused.push_back(why.data());
        return false;
    }
    modules.push_back(module);
    // Only the file part, after the last slash or backslash, kept in step with modules.
    names.push_back(path.substr(path.find_last_of("\\/") + 1));
    return true;
}

std::string ProgramFolder() {
    char exe[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, exe, sizeof exe);
    std::string dir(exe);
    // Cuts at the last separator, so "...\bin\vrn3host.exe" gives "...\bin".
    return dir.substr(0, dir.find_last_of("\\/"));
}

std::string DefaultPluginFolder() { return ProgramFolder() + "\\plugins"; }
