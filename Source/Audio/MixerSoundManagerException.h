#pragma once
// A failure of the sound system: "(" + the audio layer's error code + ") " + a message.
#include <stdexcept>
#include <string>

class MixerSoundManagerException : public std::runtime_error
{
public:
    MixerSoundManagerException(int code, const std::string& message)
        : std::runtime_error("(" + std::to_string(code) + ") " + message), code(code)
    {
    }

    int GetCode() const { return code; }

private:
    int code;
};
