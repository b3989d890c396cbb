/*
 * Builds the about box: a sunken panel holding the program picture beside a column of coloured
 * labels (name, version, author, a data heading and the list of data sources), with an OK button
 * below that accepts the dialog. Labels are stacked by layouts rather than placed, and the
 * fixed-size constraint makes the dialog exactly as large as its contents need.
 */
#include "ui/AboutDialog.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "ui/AtomPicture.h"
#include "ui/WindowText.h"

namespace halvora {

// The version text comes from a macro that must be defined at compile time.
QString ProgramVersion() { return QStringLiteral(HALVORA_VERSION); }

// Each entry becomes one line of the data-sources label, joined with newlines below.
QStringList DataSources() {
  return {QStringLiteral("ENDF/B-VIII.1 decay data (NNDC, August 2024)"),
          QStringLiteral("NUBASE2020 (Kondev et al., 2021)"),
          QStringLiteral("AME2020 atomic masses (2021)"),
          QStringLiteral("Element data: mendeleev database, CRC Handbook"),
          QStringLiteral("Solar abundances: Asplund et al. (2009)"),
          QStringLiteral("X-ray line names: xraydb")};
}

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("AboutBox"));
  setWindowTitle(QStringLiteral("About Halvora"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);

  // Laid out, not placed: every text shows whole, whatever the fonts.
  auto* panel = new QFrame(this);
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  auto* icon = new QLabel(panel);
  icon->setObjectName(QStringLiteral("ProgramIcon"));
  icon->setPixmap(QPixmap::fromImage(AtomPicture()));
  icon->setAlignment(Qt::AlignTop);
  auto* text = new QVBoxLayout;
  // Creates a label in the panel with an object name, font and window-text colour, then appends it
  // to the text column. The order of calls is the top-to-bottom order on screen.
  auto add = [&](const char* name, const QString& caption, const QFont& font, const QColor& colour) {
    auto* label = new QLabel(caption, panel);
    label->setObjectName(QLatin1String(name));
    label->setFont(font);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, colour);
    label->setPalette(pal);
    text->addWidget(label);
    return label;
  };
  add("ProductName", QStringLiteral("HALVORA"), TimesFont(27, true), QColor(128, 0, 0));
  add("Version", QStringLiteral("Version ") + ProgramVersion(), TimesFont(19, false), QColor(128, 0, 128));
  add("Comments", QStringLiteral("Author: ") + QLatin1String(kAuthorName), TimesFont(16, true), QColor(0, 0, 128));
  text->addSpacing(6);
  add("DataHeading", QStringLiteral("Data:"), TimesFont(14, true), QColor(0, 0, 128));
  add("DataSources", DataSources().join(QLatin1Char('\n')), TimesFont(14, false), QColor(0, 0, 0));
  // This layout is installed on the panel. The text column gets stretch 1, so any extra width goes
  // to the text and not to the picture.
  auto* row = new QHBoxLayout(panel);
  row->setContentsMargins(10, 10, 16, 10);
  row->setSpacing(14);
  row->addWidget(icon);
  row->addLayout(text, 1);

  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("OKButton"));
  ok->setMinimumWidth(120);
  // As the default button, OK is triggered by Enter.
  ok->setDefault(true);
  ok->setFocus();
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  auto* column = new QVBoxLayout(this);
  column->addWidget(panel);
  column->addWidget(ok, 0, Qt::AlignRight);
  // The dialog takes its layout's size hint and cannot be resized, so it grows with the fonts and
  // no text is cut.
  column->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace halvora
