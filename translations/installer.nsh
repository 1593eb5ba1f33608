; SPDX-License-Identifier: GPL-3.0-or-later
; The installer's own texts, in the program's languages; each Windows language by its number
; (the installer's language files are read after this, so their names are not known yet).
; Any other language shows the English text.
!pragma warning disable 6040

LangString TARNWICK_RUN 1033 "Run Tarnwick"
LangString TARNWICK_RUN 1041 "Tarnwick を実行"
LangString TARNWICK_RUN 1036 "Lancer Tarnwick"
LangString TARNWICK_RUN 1034 "Ejecutar Tarnwick"
LangString TARNWICK_RUN 3082 "Ejecutar Tarnwick"
LangString TARNWICK_RUN 1031 "Tarnwick ausführen"
LangString TARNWICK_RUN 1040 "Esegui Tarnwick"
LangString TARNWICK_RUN 1043 "Tarnwick starten"
LangString TARNWICK_RUN 1049 "Запустить Tarnwick"
LangString TARNWICK_RUN 2052 "运行 Tarnwick"
LangString TARNWICK_RUN 1028 "執行 Tarnwick"
LangString TARNWICK_RUN 1042 "Tarnwick 실행하기"
