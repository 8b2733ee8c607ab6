#pragma once
// The window tests' small English-Czech set: ENCZ.DBF in a scratch folder
// the program finds through VOKRADIR, the English catalog loaded, and the
// main window opened on it.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

#include "app/main_window.h"
#include "dictionary/dict_test_set.h"
#include "dictionary/set/dict_engine.h"
#include "support/fixtures.h"

namespace vokra::test {

struct SmallPair {
  const char* foreign;
  const char* czech;  // code page 1250
  const char* type = "n";
};

class SmallSetTest : public testing::Test {
 protected:
  SmallSetTest();
  ~SmallSetTest() override;

  // Writes ENCZ.DBF with `pairs` (in this order) into the scratch folder.
  void MakeSetOf(std::initializer_list<SmallPair> pairs);
  // The main window on the set (English-Czech unless `start` names another),
  // shown and started.
  std::unique_ptr<MainWindow> Open(MainWindowStart start = {});

  ScratchDir dir_;
  EngineEnvironment environment_{dir_.path()};
  CDictEngine engine_;
};

}  // namespace vokra::test
