@echo off
rem Starts plindor.exe from this file's folder with --practice, the practice mode.
"%~dp0plindor.exe" --practice %*
setlocal EnableDelayedExpansion
set "status=!errorlevel!"
rem A double-click runs this file as cmd /c with the file's name, in a window that closes with
rem it: the last screen stays until a key. Typed at a prompt, the file runs in the prompt's cmd.
set "started=!cmdcmdline!"
if defined started if /i not "!started:%~nx0=!"=="!started!" pause
exit /b !status!
