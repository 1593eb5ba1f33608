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

; Asked before an older Tarnwick is removed, and said when removing it failed. $(^Name) is
; the installer's name, "Tarnwick" and its version.
LangString TARNWICK_UPGRADE 1033 "$(^Name) is already installed. $\n$\nDo you want to uninstall the old version before installing the new one?"
LangString TARNWICK_UPGRADE 1041 "$(^Name) は既にインストールされています。$\n$\n新しいバージョンをインストールする前に、古いバージョンをアンインストールしますか？"
LangString TARNWICK_UPGRADE 1036 "$(^Name) est déjà installé.$\n$\nVoulez-vous désinstaller l'ancienne version avant d'installer la nouvelle ?"
LangString TARNWICK_UPGRADE 1034 "$(^Name) ya está instalado.$\n$\n¿Desea desinstalar la versión anterior antes de instalar la nueva?"
LangString TARNWICK_UPGRADE 3082 "$(^Name) ya está instalado.$\n$\n¿Desea desinstalar la versión anterior antes de instalar la nueva?"
LangString TARNWICK_UPGRADE 1031 "$(^Name) ist bereits installiert.$\n$\nMöchten Sie die alte Version deinstallieren, bevor die neue installiert wird?"
LangString TARNWICK_UPGRADE 1040 "$(^Name) è già installato.$\n$\nDisinstallare la versione precedente prima di installare quella nuova?"
LangString TARNWICK_UPGRADE 1043 "$(^Name) is al geïnstalleerd.$\n$\nWilt u de oude versie verwijderen voordat u de nieuwe installeert?"
LangString TARNWICK_UPGRADE 1049 "$(^Name) уже установлен.$\n$\nУдалить старую версию перед установкой новой?"
LangString TARNWICK_UPGRADE 2052 "$(^Name) 已安装。$\n$\n是否在安装新版本之前卸载旧版本？"
LangString TARNWICK_UPGRADE 1028 "$(^Name) 已經安裝。$\n$\n是否要在安裝新版本之前解除安裝舊版本？"
LangString TARNWICK_UPGRADE 1042 "$(^Name)이(가) 이미 설치되어 있습니다.$\n$\n새 버전을 설치하기 전에 이전 버전을 제거하시겠습니까?"

LangString TARNWICK_UNINSTALL_FAILED 1033 "Uninstall failed."
LangString TARNWICK_UNINSTALL_FAILED 1041 "アンインストールに失敗しました。"
LangString TARNWICK_UNINSTALL_FAILED 1036 "La désinstallation a échoué."
LangString TARNWICK_UNINSTALL_FAILED 1034 "No se pudo desinstalar."
LangString TARNWICK_UNINSTALL_FAILED 3082 "No se pudo desinstalar."
LangString TARNWICK_UNINSTALL_FAILED 1031 "Die Deinstallation ist fehlgeschlagen."
LangString TARNWICK_UNINSTALL_FAILED 1040 "Disinstallazione non riuscita."
LangString TARNWICK_UNINSTALL_FAILED 1043 "Verwijderen is mislukt."
LangString TARNWICK_UNINSTALL_FAILED 1049 "Не удалось удалить программу."
LangString TARNWICK_UNINSTALL_FAILED 2052 "卸载失败。"
LangString TARNWICK_UNINSTALL_FAILED 1028 "解除安裝失敗。"
LangString TARNWICK_UNINSTALL_FAILED 1042 "제거하지 못했습니다."
