#pragma once
// SaveLoad<T>: reads, writes and deletes one object graph per file, the file
// of folder F and name N being <persistent data>/data/F/N.zvt, in the MS-NRBF
// object-graph format. T needs an engine::nrbf description.
//
// Saving never puts the old file at risk: the new graph goes to a temporary
// file that replaces the old one only once it is whole and on disk. A file
// that exists but cannot be decoded is kept aside (".corrupt-<stamp>") before
// the caller starts afresh, so the user's data is never silently destroyed.
#include <optional>
#include <string>
#include <string_view>

#include "engine/log.hpp"
#include "engine/nrbf/nrbf.hpp"

namespace data {

namespace save_load {
std::string file_path(const std::string& folder, const std::string& file);
bool exists(const std::string& folder, const std::string& file);
// Replaces the file with `bytes` atomically; logs and returns false on failure.
bool write(const std::string& folder, const std::string& file, std::string_view bytes, std::string* error);
// The file's bytes, or none (logged) when the folder or the file cannot be read.
std::optional<std::string> read(const std::string& folder, const std::string& file);
// A file that was read but does not decode: logged and set aside.
void undecodable(const std::string& folder, const std::string& file, const std::string& why);
void clear(const std::string& folder, const std::string& file);
}  // namespace save_load

template <class T>
class SaveLoad {
public:
    static std::string GetFilePath(const std::string& folder, const std::string& file) {
        return save_load::file_path(folder, file);
    }

    static bool ExistFile(const std::string& folder, const std::string& file) {
        return save_load::exists(folder, file);
    }

    // Writes the graph of `data`, replacing any earlier file. False (and the old
    // file untouched) when the file cannot be written; `error` says why.
    static bool Save(const T& data, const std::string& folder, const std::string& file, std::string* error = nullptr) {
        std::string bytes;
        try {
            bytes = engine::nrbf::write(data);
        } catch (const std::exception& e) {
            if (error) *error = e.what();
            engine::log::warning(std::string("cannot encode ") + GetFilePath(folder, file) + ": " + e.what());
            return false;
        }
        return save_load::write(folder, file, bytes, error);
    }

    // The graph read back, or none when the file is missing, unreadable or undecodable.
    static std::optional<T> Load(const std::string& folder, const std::string& file) {
        std::optional<std::string> bytes = save_load::read(folder, file);
        if (!bytes) return std::nullopt;
        auto result = engine::nrbf::read<T>(*bytes);
        if (!result) {
            save_load::undecodable(folder, file, result.error());
            return std::nullopt;
        }
        engine::log::line("Load completo!");
        return std::move(result).value();
    }

    static void Clear(const std::string& folder, const std::string& file) { save_load::clear(folder, file); }
};

}  // namespace data
