#pragma once

#include <QDialog>
#include <QString>

class QPlainTextEdit;

// Dialog 11011: shows a statement for confirmation.
class CUiWatchSQLCommand : public QDialog
{
    Q_OBJECT

public:
    static constexpr int IdStatement = 1012;

    CUiWatchSQLCommand(const QString& statement, QWidget* parent = nullptr);

    // The statement as the control holds it after the confirm button.
    const QString& GetStatement() const { return m_statement; }

    void accept() override;

private:
    QString m_statement;
    QPlainTextEdit* m_edit = nullptr;
};
