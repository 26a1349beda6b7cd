#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// A fresh folder for one test, removed with the object.
//
// With ZULPAS_TEST_KEEP naming a folder, the folder is made there instead, named after the
// running test and kept, so that scripts/dumpsuite can compare what two builds of the suite
// wrote. The names follow the order in which a test makes its folders, so two runs of the same
// test give the same names.
class TempFolder
{
public:
    TempFolder()
    {
        const QByteArray keep = qgetenv("ZULPAS_TEST_KEEP");
        if (keep.isEmpty()) {
            m_folder = std::make_unique<QTemporaryDir>();
            m_path = m_folder->path();
            return;
        }
        QString test = QStringLiteral("outside-a-test");
        if (const auto* info = testing::UnitTest::GetInstance()->current_test_info())
            test =
                QString::fromUtf8(info->test_suite_name()) + u'.' + QString::fromUtf8(info->name());
        test.replace(u'/', u'_');
        const QDir root(QString::fromLocal8Bit(keep));
        for (int n = 1;; ++n) {
            const QString name = test + u'-' + QString::number(n);
            if (!root.exists(name) && root.mkpath(name)) {
                m_path = root.filePath(name);
                break;
            }
        }
    }

    bool isValid() const { return !m_path.isEmpty(); }
    QString path() const { return m_path; }
    QString file(const QString& name) const { return QDir(m_path).filePath(name); }
    QString filePath(const QString& name) const { return file(name); }

private:
    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_path;
};
