// Plugins that are missing, broken or lack entries leave speech silent.
#include "speech/speech_libraries.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <fstream>

#include "platform/folders.h"
#include "speech/speech_capture.h"
#include "speech/speech_output.h"

namespace vokra {
namespace {

using test::FakeSpeechHost;

void SpeakInEveryMode(SpeechLibraries& libraries) {
  FakeSpeechHost host;
  host.input = "dog";
  host.selectedWord = "cat";
  SpeechOutput speech(libraries, host);
  for (const SpeechSettings& settings :
       {SpeechSettings{true, false, false, 1, 0}, SpeechSettings{false, true, false, 1, 0},
        SpeechSettings{false, false, true, 1, 0}, SpeechSettings{}}) {
    speech.Settings() = settings;
    speech.Speak(true);
    speech.Speak(false);
    speech.OnSpeechBreak(1);
  }
}

class SpeechLibrariesTest : public ::testing::Test {
 protected:
  ~SpeechLibrariesTest() override { SetProgramFolder({}); }
  test::SpeechCapture capture_;
  test::ScratchDir folder_;
};

TEST_F(SpeechLibrariesTest, MissingPluginsAreSilent) {
  SetProgramFolder(folder_.path());
  SpeechLibraries libraries;
  libraries.LoadSpeechLibraries();
  SpeakInEveryMode(libraries);
  EXPECT_TRUE(capture_.Spoken().empty());
}

TEST_F(SpeechLibrariesTest, PluginsThatFailToLoadAreSilentAndNotTriedAgain) {
  std::ofstream(folder_ / "libcdv32.so") << "not a library";
  std::ofstream(folder_ / "libcagent.so") << "";
  SetProgramFolder(folder_.path());
  SpeechLibraries libraries;
  libraries.LoadSpeechLibraries();
  SpeakInEveryMode(libraries);
  // Real plugins put there now are not loaded: the failure is remembered.
  std::filesystem::copy_file(std::string(VOKRA_PLUGIN_DIR) + "/libcagent.so", folder_ / "libcagent.so",
                             std::filesystem::copy_options::overwrite_existing);
  libraries.LoadSpeechLibraries();
  SpeakInEveryMode(libraries);
  EXPECT_TRUE(capture_.Spoken().empty());
}

TEST_F(SpeechLibrariesTest, MissingEntriesAreSkipped) {
  SetProgramFolder(VOKRA_PARTIAL_PLUGIN_DIR);
  SpeechLibraries libraries;
  libraries.LoadSpeechLibraries();
  SpeakInEveryMode(libraries);
  EXPECT_FALSE(libraries.VoiceGetReading());

  // Without STXVoiceReadB the text goes to STXVoiceRead.
  FakeSpeechHost host;
  host.input = "horse";
  SpeechOutput speech(libraries, host);
  speech.Settings() = {false, true, false, 1, 0};
  speech.Speak(true);
  void* partial = dlopen((std::string(VOKRA_PARTIAL_PLUGIN_DIR) + "/libcdv32.so").c_str(),
                         RTLD_NOW | RTLD_NOLOAD);
  ASSERT_TRUE(partial);
  const auto lastText = reinterpret_cast<const char* (*)()>(dlsym(partial, "PartialVoiceLastText"));
  ASSERT_TRUE(lastText);
  EXPECT_STREQ(lastText(), "horse");
  dlclose(partial);
  EXPECT_TRUE(capture_.Spoken().empty());
}

TEST_F(SpeechLibrariesTest, FreedPluginsAreSilentAndCanBeLoadedAgain) {
  SetProgramFolder(VOKRA_PLUGIN_DIR);
  SpeechLibraries libraries;
  libraries.LoadSpeechLibraries();
  libraries.FreeSpeechLibraries();
  libraries.FreeSpeechLibraries();
  SpeakInEveryMode(libraries);
  EXPECT_TRUE(capture_.Spoken().empty());
  libraries.LoadSpeechLibraries();
  libraries.ReadAgent(0, "dog");
  EXPECT_EQ(capture_.Spoken().size(), 1u);
}

}  // namespace
}  // namespace vokra
