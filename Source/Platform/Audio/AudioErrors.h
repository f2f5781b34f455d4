#pragma once
// The audio layer's error codes. A failed call leaves its code for the calling thread to read, as
// the sound manager and the music clock report the code of the last failure.
#include <cstdint>

enum AudioError : int32_t
{
    kAudioOk = 0,
    kAudioDeviceUnavailable = 1, // no sound device could be opened
    kAudioBadHandle = 2,         // the handle is not (or no longer) a sample, voice or music
    kAudioNoVoice = 3,           // the sample has no voice free to play
    kAudioNotPlaying = 4,        // the channel is not in a state the call needs
    kAudioBadPosition = 5,       // an order or row outside the module
    kAudioFormatUnknown = 6,     // the bytes are no audio format we read
    kAudioDecodeFailed = 7,      // the file is damaged or empty
    kAudioBadSync = 8,           // the sync does not exist on that channel
    kAudioNotModule = 9,         // a module operation on a sample channel
    kAudioBadValue = 10,         // a value outside what the call takes
};

// The code of the last failed audio call on this thread; kAudioOk once a call succeeded.
AudioError GetLastAudioError();
void SetLastAudioError(AudioError error);
