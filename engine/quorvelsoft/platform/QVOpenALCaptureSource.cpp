/*
 * Opens the default capture device and hands out its samples without waiting for more. start, read
 * and stop share m_device, which is non-null exactly while a device is open.
 */
#include "engine/quorvelsoft/platform/QVOpenALCaptureSource.h"

#include <AL/al.h>
#include <AL/alc.h>

#include "engine/platform/SGCommon.h"

QVOpenALCaptureSource::~QVOpenALCaptureSource() { stop(); }

bool QVOpenALCaptureSource::start(int sampleRate) {
    // Closes the device of an earlier start, which would otherwise leak.
    stop();
    // A second of room: the recorder drains it ten times a second.
    ALCdevice* d = alcCaptureOpenDevice(nullptr, static_cast<ALCuint>(sampleRate), AL_FORMAT_MONO16, sampleRate);
    if (d == nullptr) {
        sg2d::SGLog("QVOpenALCaptureSource: no capture device");
        return false;
    }
    alcCaptureStart(d);
    m_device = d;
    return true;
}

int QVOpenALCaptureSource::read(int16_t* out, int max) {
    if (m_device == nullptr || max <= 0) return 0;
    ALCdevice* d = static_cast<ALCdevice*>(m_device);
    ALCint ready = 0;
    alcGetIntegerv(d, ALC_CAPTURE_SAMPLES, 1, &ready);
    if (ready <= 0) return 0;
    // OpenAL rejects a request for more than is ready. With 800 ready and max 500, 300 stay for
    // the next call.
    int n = ready < max ? ready : max;
    alcCaptureSamples(d, out, n);
    return n;
}

void QVOpenALCaptureSource::stop() {
    if (m_device == nullptr) return;
    ALCdevice* d = static_cast<ALCdevice*>(m_device);
    alcCaptureStop(d);
    alcCaptureCloseDevice(d);
    m_device = nullptr;
}
