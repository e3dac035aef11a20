#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

// Runs each test in a fresh working folder, since the panel reads bare names.
class PanelTextFileTest : public testing::Test {
protected:
    void SetUp() override {
        std::random_device random;
        const std::filesystem::path temp = std::filesystem::temp_directory_path();
        do {
            folder_ = temp / ("panel-file-" + std::to_string(random()));
        } while (!std::filesystem::create_directory(folder_));
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(folder_);
    }
    void TearDown() override {
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(folder_);
    }

    static void Write(const std::string& name, const std::string& bytes) {
        std::ofstream(name, std::ios::binary) << bytes;
    }

    static void MakeSizedFile(const std::string& name, std::size_t size) {
        Write(name, "");
        std::filesystem::resize_file(name, size);
    }

    // The message the reader must give for `name` in this folder and the system's reason: the
    // platform's own path form, in UTF-8.
    std::string OpenMessage(const std::string& name, const std::string& reason) const {
        const std::u8string path = (folder_ / name).u8string();
        return "Cannot open file \"" + std::string(path.begin(), path.end()) + "\". " + reason;
    }

    std::filesystem::path folder_;
    std::filesystem::path previous_;
};

// The system's wording for a missing file, as the message shows it.
std::string MissingFileReason();

// How many files, handles or descriptors the process holds open now.
int OpenFileCount();

std::string MessageOf(const std::string& name);
