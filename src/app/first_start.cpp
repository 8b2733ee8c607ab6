#include "app/first_start.h"

#include "app/app_startup.h"
#include "app/qt_text.h"
#include "app_firstrun/dictionary_maker_dialog.h"
#include "platform/folders.h"
#include "platform/messages.h"
#include "platform/settings/data_file_search.h"

namespace vokra {
namespace {

constexpr int kMakerTitle = 480000;
constexpr int kMakerWaiting = 480001;
constexpr int kMakerFailed = 480002;
constexpr int kCancel = 2;
constexpr int kFirstDictionary = 2002;

bool FirstStart() {
  return SearchDataFile(MessageString(kFirstDictionary)).noList && FirstReachableDictionary().empty();
}

}  // namespace

bool MakeDictionaryWhenMissing(const QString& maker) {
  if (maker.isEmpty() || !FirstStart()) return false;
  app::DictionaryMakerDialog dialog({Msg(kMakerTitle), Msg(kMakerWaiting), Msg(kMakerFailed), Msg(kCancel)});
  return dialog.Run(maker, QString::fromStdString(UserDataFolder().string())) &&
         !FirstReachableDictionary().empty();
}

}  // namespace vokra
