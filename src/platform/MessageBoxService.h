#pragma once
// The message service of the windows: a modal QMessageBox with one OK button.
#include "platform/Messages.h"

namespace halvora {

class MessageBoxService : public MessageService {
 public:
  void show(MessageIcon icon, const QString& caption, const QString& text) override;
};

}  // namespace halvora
