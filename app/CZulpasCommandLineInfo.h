#pragma once

#include <QString>
#include <QStringList>

// The program's command line: "/user NAME", "/data NAME" and an optional document name.
// A flag starts with "/" or "-" and is matched without regard to case.
class CZulpasCommandLineInfo
{
public:
    static inline const QString kDefaultDocument = QStringLiteral("ZULPAS");
    static inline const QString kDefaultDataSet = QStringLiteral("DATA_DEMO");

    // Parses the arguments after the program name.
    void ParseArguments(const QStringList& arguments);
    // Takes one parameter as the framework hands it: the text without its flag mark.
    void ParseParam(const QString& parameter, bool isFlag);

    QString m_strUser;
    QString m_strData;
    QString m_strFileName;
    // Flags this program does not know; reported to the user instead of being dropped silently.
    QStringList m_unknownFlags;

private:
    enum class Expect { Nothing, User, Data };
    Expect m_expect = Expect::Nothing;
};
