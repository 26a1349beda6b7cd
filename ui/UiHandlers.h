#pragma once

// Routes the questions, failure messages and database-error reports of the libraries below the
// user interface to the program's message boxes and dialogs. Called once the application object
// exists; until then (and in programs without widgets) they take their headless answers.
void InstallUiHandlers();
