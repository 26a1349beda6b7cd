#pragma once

#include <QString>
#include <QTemporaryDir>

// A fresh folder for one test, removed with the object.
class TempFolder
{
public:
    QString path() const { return m_folder.path(); }
    QString file(const QString& name) const { return m_folder.filePath(name); }

private:
    QTemporaryDir m_folder;
};
