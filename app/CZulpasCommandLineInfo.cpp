/*
 * Reads the arguments in order, a flag choosing the field that the next plain argument fills, then
 * puts defaults into an empty document or data set name.
 */
#include "app/CZulpasCommandLineInfo.h"

void CZulpasCommandLineInfo::ParseArguments(const QStringList& arguments)
{
    for (const QString& argument : arguments) {
        const bool isFlag = argument.size() > 1 &&
                            (argument.startsWith(u'/') || argument.startsWith(u'-'));
        ParseParam(isFlag ? argument.mid(1) : argument, isFlag);
    }
    if (m_strFileName.isEmpty())
        m_strFileName = kDefaultDocument;
    if (m_strData.isEmpty())
        m_strData = kDefaultDataSet;
}

void CZulpasCommandLineInfo::ParseParam(const QString& parameter, bool isFlag)
{
    if (isFlag) {
        if (parameter.compare(u"user", Qt::CaseInsensitive) == 0)
            m_expect = Expect::User;
        else if (parameter.compare(u"data", Qt::CaseInsensitive) == 0)
            m_expect = Expect::Data;
        else
            m_unknownFlags.append(parameter);
        // The expectation set by an earlier flag survives an unknown one: "/user /x JAN" still
        // makes JAN the user.
        return;
    }
    switch (m_expect) {
    case Expect::User:
        m_strUser = parameter;
        break;
    case Expect::Data:
        m_strData = parameter;
        break;
    case Expect::Nothing:
        // The first plain argument without a flag names the document; later ones are dropped.
        if (m_strFileName.isEmpty())
            m_strFileName = parameter;
        break;
    }
    m_expect = Expect::Nothing;
}
