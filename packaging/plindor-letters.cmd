@echo off
rem Starts plindor.exe from this file's folder with --tasukigake --letters: other letters than
rem x, and the cross method, which the problems of a worksheet with letters need too.
"%~dp0plindor.exe" --tasukigake --letters %*
setlocal EnableDelayedExpansion
set "status=!errorlevel!"
rem A double-click runs this file as cmd /c with the file's name, in a window that closes with
rem it: the last screen stays until a key. Typed at a prompt, the file runs in the prompt's cmd.
set "started=!cmdcmdline!"
if defined started if /i not "!started:%~nx0=!"=="!started!" pause
exit /b !status!
