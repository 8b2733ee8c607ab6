/* The entries of the two speech plugins, libcdv32.so (the per-language voice)
 * and libcagent.so (the synthetic voice), as the program calls them. Plain C,
 * so that the plugins can be written in any language. Texts are single-byte,
 * zero-terminated, in the code page of the dictionary text they come from.
 */
#ifndef VOKRA_SPEECH_PLUGIN_ABI_H
#define VOKRA_SPEECH_PLUGIN_ABI_H

#ifdef __cplusplus
extern "C" {
#endif

/* Where the per-language voice reports the character position from which it
 * did not speak its text (the text's length when it spoke all of it). The
 * plugin calls `notify` from its own thread, once per reading, and never
 * after STXVoiceStop has returned or a new reading has begun; `notify` must
 * return at once. The plugin copies the target during the call that takes it.
 */
typedef struct STXBreakTarget {
  void (*notify)(void* context, int position);
  void* context;
} STXBreakTarget;

/* Per-language voice. Voice numbers: 1 English, 2 German, 3 French,
 * 4 Italian, 5 Spanish, 6 Russian. */
typedef int (*STXVoiceOpenFn)(int voice, int reserved1, int reserved2); /* non-zero: ready */
typedef int (*STXVoiceReadFn)(const char* text, int length);
typedef int (*STXVoiceReadBFn)(const char* text, int length, const STXBreakTarget* target);
typedef int (*STXVoiceGetReadingFn)(void); /* non-zero while speaking */
typedef void (*STXVoiceStopFn)(void);
typedef int (*STXVoiceGetStateFn)(int, int, int, int);
typedef int (*ExitDLLFn)(void);

/* Synthetic voice: code = family * 256 + speaker. */
typedef int (*ReadAgentFn)(int code, const char* text);

/* Both plugins: how the last utterance meant for the sound device fared.
 * 0 none yet, 1 played, 2 silent: no sound device could be opened. */
typedef int (*VokraSoundDeviceStateFn)(void);

#ifdef __cplusplus
}
#endif

#endif
