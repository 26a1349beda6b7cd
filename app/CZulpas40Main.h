#pragma once

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QSet>
#include <functional>

class CUiAppReBarStat;
class CZulpas40Doc;
class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QSplitter;
class QToolBar;

// The main frame: menus built from the document's registered views and commands (greyed
// where a view's window or a command's dialog is not built yet, hidden where it does not
// apply), the main toolbar and the toolbar of the shown view, the status bar with the firm,
// the period and the user, and the work area: one child frame holding the shown view and an
// optional second pane below it.
class CZulpas40Main : public QMainWindow
{
    Q_OBJECT
public:
    // The message the first empty form posts once to start the login.
    static constexpr int kZpravaLogin = 2025;

    explicit CZulpas40Main(QWidget* parent = nullptr);
    ~CZulpas40Main() override;

    QMdiArea* mdiArea() const { return m_mdiArea; }

    // Builds the menus and bars from the document and follows its view switches.
    void SetDocument(CZulpas40Doc* doc);
    // Posts the login message once; the hook runs when the event loop reaches it.
    void SetLoginHook(std::function<void()> hook) { m_loginHook = std::move(hook); }
    void PostLogin();
    // How the closing question and the question before a new firm are asked (a message box
    // when not set); true for Yes.
    void SetQuestionHook(std::function<bool(const QString&)> hook) { m_question = std::move(hook); }
    // Closes without asking (the login failed or was cancelled).
    void CloseApplication();
    // Called once the user agreed to close, before the window goes.
    void SetCloseHook(std::function<void()> hook) { m_closeHook = std::move(hook); }

    // The window of the shown view and of the second pane (none when hidden).
    QWidget* GetViewWidget() const { return m_view; }
    QWidget* GetSecondPane() const { return m_druhy; }
    void SetSecondPane(QWidget* pane);
    // The action of a command; null when no menu or bar offers it.
    QAction* FindAction(int prikaz) const;
    QMenu* FindMenu(const QString& title) const;
    // Enabled, checked and shown states of every command from the document; the status bar.
    void UpdateCommandStates();
    void UpdateStatus();
    // Shows the view the view manager switched to.
    void ShowView(int viewId);
    // Runs a command through the document's routing. A failure that the command lets out (an
    // engine error, memory that ran out) ends it with a message, never the program.
    bool RunCommand(int prikaz);

protected:
    void closeEvent(QCloseEvent* event) override;
    void customEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // F1 that no control of the window took: the help topic of the shown view, the main
    // window's own topic while none is shown.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The widget the splitter takes for the view: a form in a scrolled area, else the view.
    static QWidget* obalit(QWidget* pohled);
    void buildMenus();
    void buildToolBars();
    void buildViewToolBar(int viewId);
    // The page's bar beside the main bar where both fit the window's width, else in a row of
    // its own below it, so that no button goes behind a bar's "»".
    void rozmistitListy();
    QAction* addCommand(QMenu* menu, int prikaz, const QString& text);
    // A history command of the pages kept per year: shown, enabled and checked as the page says.
    void updateHistorie(int prikaz, QAction& akce);
    QWidget* createPlaceholder(int viewId);
    bool provestPrikaz(int prikaz);
    // Asks a Yes/No question; while it is open no second one is asked (false).
    bool ask(const QString& otazka, bool anoVychozi);
    // Ends the guided sequence without saving its page, letting the page's form drop what it
    // holds; true when the sequence ended.
    bool zahoditKrok();
    // Saves the view being left (a form read back, checked and saved; a list's working
    // copies written); false when it refused.
    bool ulozitPohled();
    // Outside a guided sequence a page whose changes cannot be saved is no dead end: the
    // clerk is asked whether to drop them and leave; true when he dropped them.
    bool opustitBezUlozeni();
    // A new record's page the clerk never touched is left as it is: nothing to save, nothing to
    // ask (its empty required fields would otherwise refuse the save and ask to drop "changes").
    bool opustitNetknutou();
    // "Storno" (Esc) outside a guided sequence: the page's changes dropped after a question,
    // and the page left for the one it was opened from (or shown as stored).
    bool stornoStranky();
    // Drops the changes of the shown forms (the page and the second pane).
    void zahoditZmeny();
    // Leaves a page whose changes were dropped: back to the page it was opened from, else
    // the page shown anew with what is stored.
    bool opustitZahozene();

    CZulpas40Doc* m_doc = nullptr;
    QMdiArea* m_mdiArea; // owned by the window
    QMdiSubWindow* m_child = nullptr;
    QSplitter* m_splitter = nullptr;
    QPointer<QWidget> m_view;
    QPointer<QWidget> m_druhy;
    // What the splitter holds of the view and of the second pane: the view itself, or the
    // scrolled area a form is shown in.
    QPointer<QWidget> m_viewObal;
    QPointer<QWidget> m_druhyObal;
    // The page whose changes the clerk dropped while a command was leaving it; a command that
    // left it shown has it shown anew.
    QPointer<QWidget> m_zahozeny;
    QToolBar* m_mainBar = nullptr;
    QToolBar* m_viewBar = nullptr;
    QLabel* m_firmaLabel = nullptr;
    // The period in use, in relief: red between the month's two closings.
    CUiAppReBarStat* m_obdobiLabel = nullptr;
    QLabel* m_uzivatelLabel = nullptr;
    QLabel* m_pracovnikLabel = nullptr;
    QHash<int, QAction*> m_akce;
    QHash<int, QString> m_texty;
    // The commands whose prompt names what the user lacks for them.
    QSet<int> m_chybiPravo;
    QList<QMenu*> m_menus;
    // The submenus of the menus, each with its first command (which decides on it).
    QHash<QMenu*, int> m_podmenu;
    std::function<void()> m_loginHook;
    std::function<bool(const QString&)> m_question;
    std::function<void()> m_closeHook;
    bool m_loginPosted = false;
    bool m_closing = false;
    bool m_asking = false;
};
