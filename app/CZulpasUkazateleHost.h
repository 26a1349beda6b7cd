#pragma once

#include "views/CUiSeznUkaView.h"

#include <QPointer>
#include <QString>
#include <QtGlobal>

class CZulpas40Doc;

// The indicator lists' view of the document and of the UI state.
class CZulpasUkazateleHost : public IUkazateleDokument
{
public:
    explicit CZulpasUkazateleHost(CZulpas40Doc& doc) : m_doc(doc) {}

    void SetView(CUiSeznUkaView* view) { m_view = view; }

    CBoUzivUkazatele& GetUkazatele() override;
    bool IsHromadne() const override;
    int GetInsertAccess(quint16 kod, bool pane) const override;
    int GetEditAccess(bool pane) const override;
    int GetDeleteAccess(bool pane) const override;
    bool IsReturnMode() const override;
    void SetLokator(int viewId, const QString& text, qint32 id) override;
    // Every change of a selection is stored when it is made: nothing waits here.
    void UlozNastaveni() override {}
    void ResetAcceptedWarnings() override;
    void UpdateAllViews() override;
    void PostCommand(int prikaz) override;
    void Navrat() override;
    // Asks for the months of the recomputation and computes the indicators of the firm's
    // employees over them, with a progress window.
    void PrepocetUkazatelu() override;

private:
    CZulpas40Doc& m_doc;
    QPointer<CUiSeznUkaView> m_view;
};
