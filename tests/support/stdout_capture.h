#pragma once

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

// Captures what the process prints on stdout (where a Java VM's -Xcheck:jni writes its
// warnings) into a file named after `name` and the process. Finish() restores stdout and answers
// the text; a capture never finished passes its text on to stderr, so nothing is lost.
class StdoutCapture {
public:
    explicit StdoutCapture(const char* name)
        : m_path("/tmp/zorblet_" + std::string(name) + "_" + std::to_string(::getpid()) + ".txt") {
        std::fflush(stdout);
        m_iSaved = ::dup(1);
        m_pFile = std::fopen(m_path.c_str(), "w");
        ::dup2(::fileno(m_pFile), 1);
    }
    ~StdoutCapture() {
        if (m_iSaved >= 0)
            std::fputs(Finish().c_str(), stderr);
    }
    StdoutCapture(const StdoutCapture&) = delete;
    StdoutCapture& operator=(const StdoutCapture&) = delete;

    std::string Finish() {
        std::fflush(stdout);
        ::dup2(m_iSaved, 1);
        ::close(m_iSaved);
        m_iSaved = -1;
        std::fclose(m_pFile);
        std::ifstream in(m_path);
        std::stringstream text;
        text << in.rdbuf();
        std::remove(m_path.c_str());
        return text.str();
    }

private:
    std::string m_path;
    int m_iSaved = -1;
    std::FILE* m_pFile = nullptr;
};
