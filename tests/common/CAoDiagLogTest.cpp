/*
 * Checks the diagnostic log and a small parameter object holding one text. The fixture gives the
 * log a file of its own and puts the environment variable back afterwards. The second constructor
 * argument says whether the variable matters: with true the log is on just when the variable
 * exists, with false it is on without it. A written line must reach the disk at once, because the
 * tests read the file while the log object still exists.
 */
#include "common/CAoDiagLog.h"

#include "common/CAoFSestParam.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// A log file of this test beside the test program, removed before and after.
class CAoDiagLogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id keeps two test runs at the same time from sharing a file.
        m_name = QStringLiteral("zukomar-test-%1.log").arg(QCoreApplication::applicationPid());
        m_path = QCoreApplication::applicationDirPath() + u'/' + m_name;
        QFile::remove(m_path);
        // qgetenv gives an empty array both for an empty and for a missing variable, and an empty
        // value switches the log on, so presence is saved separately.
        m_hadVariable = qEnvironmentVariableIsSet(CAoDiagLog::kPromenna);
        m_savedVariable = qgetenv(CAoDiagLog::kPromenna);
    }
    void TearDown() override
    {
        QFile::remove(m_path);
        if (m_hadVariable)
            qputenv(CAoDiagLog::kPromenna, m_savedVariable);
        else
            qunsetenv(CAoDiagLog::kPromenna);
    }

    QStringList lines() const
    {
        QFile file(m_path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        // A line break at the end would give an empty last part and spoil the counts, so empty
        // parts are skipped.
        return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

    QString m_name;
    QString m_path;
    bool m_hadVariable = false;
    QByteArray m_savedVariable;
};

} // namespace

TEST_F(CAoDiagLogTest, WritesNothingWithoutTheVariable)
{
    qunsetenv(CAoDiagLog::kPromenna);
    const CAoDiagLog log(m_name, true);
    EXPECT_FALSE(log.IsEnabled());
    // The path is known even while the log is off.
    EXPECT_EQ(log.GetCesta(), m_path);
    log.WriteRadek(QStringLiteral("nic"));
    EXPECT_FALSE(QFile::exists(m_path));
}

TEST_F(CAoDiagLogTest, AppendsTimeStampedLines)
{
    // An empty value counts: the variable only has to exist.
    qputenv(CAoDiagLog::kPromenna, QByteArray());
    const CAoDiagLog log(m_name, true);
    ASSERT_TRUE(log.IsEnabled());
    log.WriteRadek(QStringLiteral("první řádek"));
    log.WriteRadek(QStringLiteral("druhý"));
    // A second object on the same file must append, not truncate.
    const CAoDiagLog again(m_name, true);
    again.WriteRadek(QStringLiteral("třetí"));

    const QStringList written = lines();
    ASSERT_EQ(written.size(), 3);
    const QRegularExpression format(
        QStringLiteral("^\\d{4}-\\d{2}-\\d{2}, \\d{2}:\\d{2}:\\d{2}, (.*)$"));
    const QStringList texts = {QStringLiteral("první řádek"), QStringLiteral("druhý"),
                               QStringLiteral("třetí")};
    for (int index = 0; index < 3; ++index) {
        const auto match = format.match(written[index]);
        ASSERT_TRUE(match.hasMatch()) << written[index].toStdString();
        EXPECT_EQ(match.captured(1), texts[index]);
    }
}

TEST_F(CAoDiagLogTest, UnconditionalLogAndUnwritableFile)
{
    qunsetenv(CAoDiagLog::kPromenna);
    const CAoDiagLog log(m_name, false);
    EXPECT_TRUE(log.IsEnabled());
    log.WriteRadek(QStringLiteral("vždy"));
    EXPECT_EQ(lines().size(), 1);

    // A path that cannot be opened loses the line silently.
    const CAoDiagLog missing(QStringLiteral("no-such-folder/zukomar.log"), false);
    missing.WriteRadek(QStringLiteral("ztraceno"));
    EXPECT_FALSE(QFile::exists(missing.GetCesta()));
}

TEST(CAoFSestParamTest, HoldsAndCopiesItsText)
{
    CAoFSestParam param;
    EXPECT_TRUE(param.GetTextOOU().isEmpty());
    param.SetTextOOU(QStringLiteral("Schválil: Novák"));
    CAoFSestParam copy(param);
    CAoFSestParam assigned;
    assigned = param;
    // Clearing the source shows that both copies hold their own text.
    param.SetTextOOU(QString());
    EXPECT_EQ(copy.GetTextOOU(), u"Schválil: Novák");
    EXPECT_EQ(assigned.GetTextOOU(), u"Schválil: Novák");
}
