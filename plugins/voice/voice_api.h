#pragma once
// What libvokravoice.so exports to the speech plugins and tools.
#define VOKRA_VOICE_API __attribute__((visibility("default")))
