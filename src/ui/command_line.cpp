// The program's own options read with QCommandLineParser, once Qt's are set aside for
// QApplication: a pure function of the arguments, so no display is needed to answer them.
#include "ui/command_line.h"

#include <algorithm>
#include <array>

#include <QCommandLineParser>
#include <QStringView>

#include "ui/command_line_texts.h"

namespace kalimbra {
namespace {

// Qt's options as QGuiApplication and QApplication document them; QApplication also takes
// each with two dashes and the valued ones as -name=value.
constexpr std::array<QStringView, 12> QT_OPTIONS_WITH_VALUE{
    u"platform",        u"platformpluginpath", u"platformtheme", u"plugin",
    u"qwindowgeometry", u"qwindowicon",        u"qwindowtitle",  u"session",
    u"display",         u"geometry",           u"style",         u"stylesheet"};
constexpr std::array<QStringView, 5> QT_FLAGS{u"reverse", u"widgetcount", u"nograb", u"dograb",
                                              u"qmljsdebugger"};

// The name of an option as typed ("--style=fusion" is "style"); empty for anything else.
QStringView optionName(QStringView argument) {
    if (argument.size() < 2 || !argument.startsWith(u'-')) return {};
    argument = argument.sliced(argument.startsWith(u"--") ? 2 : 1);
    const qsizetype equals = argument.indexOf(u'=');
    return equals < 0 ? argument : argument.first(equals);
}

bool contains(const auto& names, QStringView name) {
    return std::ranges::find(names, name) != names.end();
}

const QStringList HELP_NAMES{QStringLiteral("h"), QStringLiteral("help")};
const QStringList VERSION_NAMES{QStringLiteral("v"), QStringLiteral("version")};

// The first argument the parser refused, as the user typed it, to name it in the complaint.
CommandLineOutcome refusal(const QStringList& arguments, const QStringList& positional,
                           HelpLanguage language) {
    QString offending;
    bool isOption = true;
    for (const QString& argument : arguments.sliced(1)) {
        if (argument == u"--") break;
        const QStringView name = optionName(argument);
        if (name.isEmpty()) continue;
        const bool known = HELP_NAMES.contains(name) || VERSION_NAMES.contains(name);
        if (!known || argument.contains(u'=')) {
            offending = argument;
            break;
        }
    }
    if (offending.isEmpty() && !positional.isEmpty()) {
        offending = positional.first();
        isOption = false;
    }
    return {false, badArgumentText(language, offending, isOption), true, 2};
}

}  // namespace

HelpLanguage helpLanguageFor(const QStringList& uiLanguages) {
    for (const QString& language : uiLanguages) {
        if (language.startsWith(u"fr")) return HelpLanguage::French;
        if (language.startsWith(u"en") || language == u"C") return HelpLanguage::English;
    }
    return HelpLanguage::English;
}

QStringList withoutQtOptions(const QStringList& arguments) {
    if (arguments.isEmpty()) return {};
    QStringList kept{arguments.first()};  // the program's name
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // Everything after "--" is the program's, never an option of Qt's.
        if (argument == u"--") {
            kept.append(arguments.sliced(i));
            break;
        }
        const QStringView name = optionName(argument);
        if (contains(QT_OPTIONS_WITH_VALUE, name)) {
            if (!argument.contains(u'=')) ++i;  // its value follows
            continue;
        }
        if (!contains(QT_FLAGS, name)) kept.append(argument);
    }
    return kept;
}

CommandLineOutcome readCommandLine(const QStringList& arguments, HelpLanguage language) {
    if (arguments.isEmpty()) return {};
    QCommandLineParser parser;
    // One dash or two alike, as Qt's own options are written.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help{HELP_NAMES};
    const QCommandLineOption version{VERSION_NAMES};
    parser.addOption(help);
    parser.addOption(version);
    const QStringList ours = withoutQtOptions(arguments);
    if (!parser.parse(ours) || !parser.positionalArguments().isEmpty()) {
        return refusal(ours, parser.positionalArguments(), language);
    }
    if (parser.isSet(help)) return {false, helpText(language), false, 0};
    if (parser.isSet(version)) return {false, versionText(), false, 0};
    return {};
}

}  // namespace kalimbra
