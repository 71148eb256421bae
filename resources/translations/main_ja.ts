<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>UIMainWindow</name>
    <message>
        <source>vcpkg has not answered &quot;version&quot; for %1 s; it may hang. Stop ends it.</source>
        <translation>vcpkg が %1 秒間 &quot;version&quot; に応答していません。止まっている可能性があります。停止で終了できます。</translation>
    </message>
    <message>
        <source>Settings cannot be saved to %1: %2</source>
        <translation>設定を %1 に保存できません: %2</translation>
    </message>
    <message>
        <source>Settings not saved</source>
        <translation>設定は保存されていません</translation>
    </message>
    <message>
        <source>The settings could not be written to %1:
%2</source>
        <translation>設定を %1 に書き込めませんでした:
%2</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Quit without saving</source>
        <translation>保存せずに終了</translation>
    </message>
    <message>
        <source>The output could not be saved to %1</source>
        <translation>出力を %1 に保存できませんでした</translation>
    </message>
    <message>
        <source>Output saved to %1</source>
        <translation>出力を %1 に保存しました</translation>
    </message>
    <message>
        <source>Text files (*.txt *.log);;All files (*)</source>
        <translation>テキストファイル (*.txt *.log);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Save output</source>
        <translation>出力を保存</translation>
    </message>
    <message>
        <source>Save output…</source>
        <translation>出力を保存…</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>プロジェクト</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>再読み込み</translation>
    </message>
    <message>
        <source>Settings cannot be saved here: this folder cannot be written</source>
        <translation>ここでは設定を保存できません: このフォルダーに書き込めません</translation>
    </message>
    <message>
        <source>vcpkg is at work</source>
        <translation>vcpkg が実行中です</translation>
    </message>
    <message>
        <source>vcpkg is still running a command. Closing now would leave it unfinished.</source>
        <translation>vcpkg はまだコマンドを実行しています。今閉じると作業が途中で終わります。</translation>
    </message>
    <message>
        <source>Wait for it</source>
        <translation>終わるまで待つ</translation>
    </message>
    <message>
        <source>The window closes itself when the work is done</source>
        <translation>作業が終わるとウィンドウは自動的に閉じます</translation>
    </message>
    <message>
        <source>Stop and quit</source>
        <translation>停止して終了</translation>
    </message>
    <message>
        <source>Keep working</source>
        <translation>作業を続ける</translation>
    </message>
    <message>
        <source>Installed Packages</source>
        <translation>インストール済みパッケージ</translation>
    </message>
    <message>
        <source>Available Packages</source>
        <translation>利用可能なパッケージ</translation>
    </message>
    <message>
        <source>Architecture</source>
        <translation>アーキテクチャ</translation>
    </message>
    <message>
        <source>Command Output</source>
        <translation>コマンド出力</translation>
    </message>
    <message>
        <source>list</source>
        <translation>一覧</translation>
    </message>
    <message>
        <source>search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>install</source>
        <translation>インストール</translation>
    </message>
    <message>
        <source>remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
</context>
<context>
    <name>UIMainCaption</name>
    <message>
        <source>About tarnwick…</source>
        <translation>tarnwick について…</translation>
    </message>
    <message>
        <source>Use in CMake…</source>
        <translation>CMake で使う…</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>参照…</translation>
    </message>
    <message>
        <source>Choose the vcpkg program</source>
        <translation>vcpkg プログラムを選択</translation>
    </message>
    <message>
        <source>Binary caches…</source>
        <translation>バイナリキャッシュ…</translation>
    </message>
    <message>
        <source>%1 is no folder</source>
        <translation>%1 はフォルダーではありません</translation>
    </message>
    <message>
        <source>No vcpkg.json</source>
        <translation>vcpkg.json がありません</translation>
    </message>
    <message>
        <source>%1 holds no vcpkg.json. Create one for the project &quot;%2&quot;?</source>
        <translation>%1 には vcpkg.json がありません。プロジェクト「%2」用に作成しますか?</translation>
    </message>
    <message>
        <source>The tool&#x27;s folder is no git clone: the new file names no baseline.</source>
        <translation>ツールのフォルダーは git のクローンではないため、新しいファイルにはベースラインがありません。</translation>
    </message>
    <message>
        <source>Its baseline is the commit of the tool&#x27;s registry, %1.</source>
        <translation>ベースラインはツールのレジストリのコミット %1 です。</translation>
    </message>
    <message>
        <source>vcpkg.json could not be written in %1</source>
        <translation>%1 に vcpkg.json を書き込めませんでした</translation>
    </message>
    <message>
        <source>Open project…</source>
        <translation>プロジェクトを開く…</translation>
    </message>
    <message>
        <source>Close project</source>
        <translation>プロジェクトを閉じる</translation>
    </message>
    <message>
        <source>Open project</source>
        <translation>プロジェクトを開く</translation>
    </message>
    <message>
        <source>vcpkg</source>
        <translation>vcpkg</translation>
    </message>
    <message>
        <source>change vcpkg path</source>
        <translation>vcpkg のパスを変更</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>This is not a vcpkg tool: its answer to &quot;version&quot; names no vcpkg version</source>
        <translation>これは vcpkg ではありません: &quot;version&quot; の応答に vcpkg のバージョンがありません</translation>
    </message>
    <message>
        <source>No terminal program found: install one or set TERMINAL to its name</source>
        <translation>端末プログラムが見つかりません: インストールするか TERMINAL にその名前を設定してください</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>tarnwick</source>
        <translation>tarnwick</translation>
    </message>
    <message>
        <source>vcpkg.exe</source>
        <translation>vcpkg.exe</translation>
    </message>
    <message>
        <source>Enter the path or drag and drop the exe</source>
        <translation>パスを入力するか、実行ファイルをドラッグ＆ドロップしてください</translation>
    </message>
    <message>
        <source>Command Prompt</source>
        <translation>コマンドプロンプト</translation>
    </message>
    <message>
        <source>integrate install</source>
        <translation>統合を有効化 (integrate install)</translation>
    </message>
    <message>
        <source>integrate remove</source>
        <translation>統合を解除 (integrate remove)</translation>
    </message>
    <message>
        <source>change vcpkg.exe path</source>
        <translation>vcpkg.exe のパスを変更</translation>
    </message>
    <message>
        <source>unknown version</source>
        <translation>不明なバージョン</translation>
    </message>
    <message>
        <source>Update registry…</source>
        <translation>レジストリを更新…</translation>
    </message>
    <message>
        <source>Disk usage…</source>
        <translation>ディスク使用量…</translation>
    </message>
    <message>
        <source>Downloads through a mirror…</source>
        <translation>ミラー経由のダウンロード…</translation>
    </message>
</context>
<context>
    <name>UIMainStatusBar</name>
    <message>
        <source>Show what failed and why</source>
        <translation>失敗したものとその原因を表示</translation>
    </message>
    <message>
        <source>%1: installed, built</source>
        <translation>%1: インストール済み（ビルド）</translation>
    </message>
    <message>
        <source>%1: installed, restored from cache</source>
        <translation>%1: インストール済み（キャッシュから復元）</translation>
    </message>
    <message>
        <source>%1: not reached</source>
        <translation>%1: 未実行</translation>
    </message>
    <message>
        <source>%1: removed, not reinstalled</source>
        <translation>%1: 削除済み（再インストールされていません）</translation>
    </message>
    <message>
        <source>%1: stopped</source>
        <translation>%1: 停止</translation>
    </message>
    <message>
        <source>%1: failed</source>
        <translation>%1: 失敗</translation>
    </message>
    <message>
        <source>%1: removed</source>
        <translation>%1: 削除済み</translation>
    </message>
    <message>
        <source>%1: already installed</source>
        <translation>%1: すでにインストール済み</translation>
    </message>
    <message>
        <source>%1: installed</source>
        <translation>%1: インストール済み</translation>
    </message>
    <message>
        <source>removing %1 of %2</source>
        <translation>%2 個中 %1 個目を削除中</translation>
    </message>
    <message>
        <source>building %1 of %2</source>
        <translation>%2 個中 %1 個目をビルド中</translation>
    </message>
    <message>
        <source>Cancel the close: the window stays when the work is done</source>
        <translation>閉じるのを取り消す: 作業が終わってもウィンドウは開いたままです</translation>
    </message>
    <message>
        <source>Keep it open</source>
        <translation>開いたままにする</translation>
    </message>
    <message>
        <source>Install again</source>
        <translation>再インストール</translation>
    </message>
    <message>
        <source>Show the plan to install %1 again</source>
        <translation>%1 を再インストールする計画を表示</translation>
    </message>
    <message>
        <source>The window closes when the work is done</source>
        <translation>作業が終わるとウィンドウを閉じます</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>End the running command and drop the rest of its batch</source>
        <translation>実行中のコマンドを終了し、残りのコマンドを取り消します</translation>
    </message>
    <message>
        <source>Show the command output</source>
        <translation>コマンド出力を表示</translation>
    </message>
    <message>
        <source>removing %1</source>
        <translation>%1 を削除中</translation>
    </message>
    <message>
        <source>installing %1</source>
        <translation>%1 をインストール中</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>テキストラベル</translation>
    </message>
    <message>
        <source>%1: sources here</source>
        <translation>%1: ソースは手元にあります</translation>
    </message>
</context>
<context>
    <name>UIInstallPackage</name>
    <message>
        <source>Remove…</source>
        <translation>削除…</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Open its folder</source>
        <translation>フォルダーを開く</translation>
    </message>
    <message>
        <source>Filter the installed packages</source>
        <translation>インストール済みパッケージを絞り込む</translation>
    </message>
    <message>
        <source>Keep all</source>
        <translation>すべて残す</translation>
    </message>
    <message>
        <source>Ticks every row again: nothing is removed</source>
        <translation>すべての行に再びチェックを付けます: 何も削除されません</translation>
    </message>
    <message>
        <source>Licenses…</source>
        <translation>ライセンス…</translation>
    </message>
    <message>
        <source>Each installed package's license, its copyright text and the notices to ship</source>
        <translation>インストール済みパッケージのライセンス、著作権表示、配布用の告知</translation>
    </message>
    <message>
        <source>Use in CMake…</source>
        <translation>CMake で使う…</translation>
    </message>
    <message>
        <source>The toolchain argument and the selected packages' usage</source>
        <translation>ツールチェーン引数と選択したパッケージの使い方</translation>
    </message>
    <message>
        <source>No packages are installed.</source>
        <translation>インストールされているパッケージはありません。</translation>
    </message>
    <message>
        <source>1 update available</source>
        <translation>1 件の更新があります</translation>
    </message>
    <message>
        <source>%1 updates available</source>
        <translation>%1 件の更新があります</translation>
    </message>
    <message>
        <source>Upgrade…</source>
        <translation>アップグレード…</translation>
    </message>
    <message>
        <source>A feature of %1: it is removed with its port, not on its own</source>
        <translation>%1 の機能: 単独ではなく、そのポートと一緒に削除されます</translation>
    </message>
    <message>
        <source>%1 is installed; the port has %2</source>
        <translation>%1 がインストール済み。ポートは %2 です</translation>
    </message>
    <message numerus="yes">
        <source>%n update(s) available</source>
        <translation>
            <numerusform>%n 件の更新があります</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>すべて削除</translation>
    </message>
    <message>
        <source>Other packages depend on what you unticked and go too: %1.</source>
        <translation>チェックを外したものに依存するパッケージも削除されます: %1。</translation>
    </message>
    <message>
        <source>Nothing else depends on what you unticked.</source>
        <translation>チェックを外したパッケージに依存するものはほかにありません。</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>アップグレード</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>書き出し…</translation>
    </message>
    <message>
        <source>The selected packages (else all) with their dependencies, for a machine without vcpkg</source>
        <translation>選択したパッケージ (なければすべて) を依存関係とともに、vcpkg のないマシン向けに</translation>
    </message>
    <message>
        <source>Why is it here?</source>
        <translation>これがある理由</translation>
    </message>
    <message>
        <source>Remove (%1)</source>
        <translation>削除 (%1)</translation>
    </message>
    <message>
        <source>Leftovers…</source>
        <translation>残ったもの…</translation>
    </message>
    <message>
        <source>Why did this build?</source>
        <translation>なぜビルドされたのか?</translation>
    </message>
</context>
<context>
    <name>UIAvailablePackages</name>
    <message>
        <source>Hide what the triplet cannot build</source>
        <translation>このトリプレットでビルドできないものを隠す</translation>
    </message>
    <message>
        <source>Ports whose port file supports other platforms only (its "supports")</source>
        <translation>ポートファイルが他のプラットフォームだけをサポートするポート (その "supports")</translation>
    </message>
    <message>
        <source>Install…</source>
        <translation>インストール…</translation>
    </message>
    <message>
        <source>Add to the project</source>
        <translation>プロジェクトに追加</translation>
    </message>
    <message>
        <source>Copy name</source>
        <translation>名前をコピー</translation>
    </message>
    <message>
        <source>Copy spec</source>
        <translation>スペックをコピー</translation>
    </message>
    <message>
        <source>Open homepage</source>
        <translation>ホームページを開く</translation>
    </message>
    <message>
        <source>Show dependencies</source>
        <translation>依存関係を表示</translation>
    </message>
    <message>
        <source>Not supported</source>
        <translation>サポートされていません</translation>
    </message>
    <message>
        <source>vcpkg refuses such a port unless it is told to try anyway: --allow-unsupported builds it all the same (it may fail).</source>
        <translation>vcpkg はそのようなポートを、試すよう指示されない限り拒否します: --allow-unsupported を付けるとそれでもビルドします (失敗することがあります)。</translation>
    </message>
    <message>
        <source>Plan with --allow-unsupported</source>
        <translation>--allow-unsupported で計画する</translation>
    </message>
    <message>
        <source>With --allow-unsupported: vcpkg builds what the port files do not support for this triplet, and may fail.</source>
        <translation>--allow-unsupported 付き: vcpkg はポートファイルがこのトリプレットでサポートしないものもビルドし、失敗することがあります。</translation>
    </message>
    <message>
        <source>Show ticked only</source>
        <translation>チェックしたものだけ表示</translation>
    </message>
    <message>
        <source>Clear ticks</source>
        <translation>チェックをすべて外す</translation>
    </message>
    <message>
        <source>The plan follows when the running command has ended: vcpkg works on one command at a time.</source>
        <translation>実行中のコマンドが終わると計画が表示されます: vcpkg は一度に一つのコマンドしか実行しません。</translation>
    </message>
    <message>
        <source>vcpkg lists no ports.</source>
        <translation>vcpkg はポートを一つも挙げていません。</translation>
    </message>
    <message>
        <source>The ticked rows name no port of the list: nothing was added</source>
        <translation>チェックした行にはリストのポートがありません: 何も追加していません</translation>
    </message>
    <message>
        <source>Add to project</source>
        <translation>プロジェクトに追加</translation>
    </message>
    <message>
        <source>vcpkg add port: writes the ticked ports into the project&#x27;s vcpkg.json</source>
        <translation>vcpkg add port: チェックしたポートをプロジェクトの vcpkg.json に書き込みます</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>インストール済み</translation>
    </message>
    <message>
        <source>The version installed for the triplet in the box</source>
        <translation>ボックスのトリプレットでインストールされているバージョン</translation>
    </message>
    <message>
        <source>installed</source>
        <translation>インストール済み</translation>
    </message>
    <message>
        <source>No triplet is chosen: vcpkg installs for its default triplet.</source>
        <translation>トリプレットが選ばれていません: vcpkg は既定のトリプレットでインストールします。</translation>
    </message>
    <message>
        <source>Rebuilding changes installed packages: vcpkg is run with --recurse for them.</source>
        <translation>再ビルドはインストール済みのパッケージを変更します: それらには --recurse を付けて vcpkg を実行します。</translation>
    </message>
    <message>
        <source>Tick triplets on the Architecture tab</source>
        <translation>アーキテクチャ タブで選んでください</translation>
    </message>
    <message>
        <source>No port matches “%1”</source>
        <translation>“%1” に一致するポートはありません</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Enter Search String</source>
        <translation>検索文字列を入力</translation>
    </message>
    <message>
        <source>install</source>
        <translation>インストール</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>install (%1)</source>
        <translation>インストール (%1)</translation>
    </message>
</context>
<context>
    <name>UISourceList</name>
    <message>
        <source>Where</source>
        <translation>場所</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>用途</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>テスト</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上へ</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下へ</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>参照…</translation>
    </message>
    <message>
        <source>Where:</source>
        <translation>場所:</translation>
    </message>
    <message>
        <source>Use:</source>
        <translation>用途:</translation>
    </message>
</context>
<context>
    <name>UITripletList</name>
    <message>
        <source>Filter the triplets</source>
        <translation>トリプレットを絞り込む</translation>
    </message>
    <message>
        <source>Cannot be built on this machine: %1</source>
        <translation>このマシンではビルドできません: %1</translation>
    </message>
    <message>
        <source>%1 cannot be built on this machine: %2.</source>
        <translation>%1 はこのマシンではビルドできません: %2。</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>VCPKG built-in triplets</source>
        <translation>VCPKG 組み込みトリプレット</translation>
    </message>
    <message>
        <source>VCPKG community triplets:</source>
        <translation>VCPKG コミュニティ トリプレット:</translation>
    </message>
    <message>
        <source>New triplet…</source>
        <translation>新しいトリプレット…</translation>
    </message>
    <message>
        <source>A triplet of your own: release only, static or dynamic, settings for some ports</source>
        <translation>自分のトリプレット: リリースのみ、静的または動的、一部のポートの設定</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>編集…</translation>
    </message>
    <message>
        <source>Remove…</source>
        <translation>削除…</translation>
    </message>
    <message>
        <source>Refused while something is installed for it</source>
        <translation>このトリプレット用に何かインストールされている間はできません</translation>
    </message>
    <message>
        <source>Your own triplets</source>
        <translation>自分のトリプレット</translation>
    </message>
    <message>
        <source>Remove triplet</source>
        <translation>トリプレットの削除</translation>
    </message>
    <message>
        <source>Remove the triplet %1 and its file?</source>
        <translation>トリプレット %1 とそのファイルを削除しますか?</translation>
    </message>
    <message>
        <source>%1 removed</source>
        <translation>%1 を削除しました</translation>
    </message>
</context>
<context>
    <name>VCPKGProcess</name>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 を読み取れません: %2</translation>
    </message>
    <message>
        <source>%1 is not a plain file</source>
        <translation>%1 は通常のファイルではありません</translation>
    </message>
    <message>
        <source>%1 is no longer there</source>
        <translation>%1 はもうありません</translation>
    </message>
    <message>
        <source>Install %1 with the system's package manager, then try again.</source>
        <translation>システムのパッケージマネージャーで %1 をインストールしてから、もう一度試してください。</translation>
    </message>
    <message>
        <source>Windows triplets (x64-windows and the like) build only on Windows: choose a Linux triplet such as x64-linux, or a triplet file that names a toolchain for this host.</source>
        <translation>Windows 用トリプレット（x64-windows など）は Windows でのみビルドできます。x64-linux などの Linux 用トリプレットか、このホスト用のツールチェーンを指定したトリプレットファイルを選んでください。</translation>
    </message>
    <message>
        <source>the program is closing</source>
        <translation>プログラムを終了しています</translation>
    </message>
    <message>
        <source>dropped by Stop before it ran</source>
        <translation>実行前に停止で取り消されました</translation>
    </message>
    <message>
        <source>another vcpkg was chosen before this one answered `version`</source>
        <translation>この vcpkg が `version` に応答する前に別の vcpkg が選ばれました</translation>
    </message>
    <message>
        <source>Behind a proxy, set %1 (as http://address:port) in the environment the program starts with.</source>
        <translation>プロキシを使う場合は、プログラムを起動する環境で %1 を（http://アドレス:ポート の形で）設定してください。</translation>
    </message>
    <message>
        <source>vcpkg could not reach the network to fetch the source (%1).</source>
        <translation>vcpkg はソースを取得するためにネットワークに接続できませんでした (%1)。</translation>
    </message>
    <message>
        <source>%1: the build failed</source>
        <translation>%1: ビルドに失敗しました</translation>
    </message>
    <message>
        <source>%1: %2 is needed and was not found</source>
        <translation>%1: %2 が必要ですが見つかりませんでした</translation>
    </message>
    <message>
        <source>%1: the source could not be downloaded (no network?)</source>
        <translation>%1: ソースをダウンロードできませんでした（ネットワークなし？）</translation>
    </message>
    <message>
        <source>%1 not reached</source>
        <translation>%1 は実行されませんでした</translation>
    </message>
    <message>
        <source>%1 removed, not reinstalled</source>
        <translation>%1 は削除され、再インストールされていません</translation>
    </message>
    <message>
        <source>%1 removed</source>
        <translation>%1 を削除しました</translation>
    </message>
    <message>
        <source>%1 already installed</source>
        <translation>%1 はインストール済みです</translation>
    </message>
    <message>
        <source>%1 installed</source>
        <translation>%1 をインストールしました</translation>
    </message>
    <message numerus="yes">
        <source>%n not reached</source>
        <translation>
            <numerusform>%n 個未実行</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n removed, not reinstalled</source>
        <translation>
            <numerusform>%n 個削除済み（再インストールされていません）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n stopped</source>
        <translation>
            <numerusform>%n 個停止</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n 個失敗</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n removed</source>
        <translation>
            <numerusform>%n 個削除</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already installed</source>
        <translation>
            <numerusform>%n 個はインストール済み</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n installed</source>
        <translation>
            <numerusform>%n 個インストール</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is not executable</source>
        <translation>%1 は実行可能ではありません</translation>
    </message>
    <message>
        <source>the file %1 no longer exists</source>
        <translation>ファイル %1 はもう存在しません</translation>
    </message>
    <message>
        <source>%1 stopped</source>
        <translation>%1 は停止されました</translation>
    </message>
    <message>
        <source>no vcpkg tool is chosen</source>
        <translation>vcpkg ツールが選ばれていません</translation>
    </message>
</context>
<context>
    <name>UIPlanDialog</name>
    <message>
        <source>(depends on it)</source>
        <translation>(これに依存)</translation>
    </message>
    <message>
        <source>(comes along)</source>
        <translation>(一緒に)</translation>
    </message>
    <message>
        <source>Package</source>
        <translation>パッケージ</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>What will happen</source>
        <translation>実行される内容</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>インストール</translation>
    </message>
    <message>
        <source>(as a dependency)</source>
        <translation>(依存関係として)</translation>
    </message>
    <message>
        <source>Will be removed (%1)</source>
        <translation>削除されるもの (%1)</translation>
    </message>
    <message>
        <source>Will be rebuilt (%1)</source>
        <translation>再ビルドされるもの (%1)</translation>
    </message>
    <message>
        <source>Will be built and installed (%1)</source>
        <translation>ビルドしてインストールされるもの (%1)</translation>
    </message>
    <message>
        <source>Already installed (%1)</source>
        <translation>インストール済み (%1)</translation>
    </message>
    <message>
        <source>1 package will be built and installed</source>
        <translation>1 個のパッケージがビルドされインストールされます</translation>
    </message>
    <message>
        <source>%1 packages will be built and installed</source>
        <translation>%1 個のパッケージがビルドされインストールされます</translation>
    </message>
    <message>
        <source>, 1 of them only as a dependency</source>
        <translation>(うち 1 個は依存関係としてのみ)</translation>
    </message>
    <message>
        <source>, %1 of them only as dependencies</source>
        <translation>(うち %1 個は依存関係としてのみ)</translation>
    </message>
    <message>
        <source>1 installed package will be rebuilt.</source>
        <translation>インストール済みの 1 個のパッケージが再ビルドされます。</translation>
    </message>
    <message>
        <source>%1 installed packages will be rebuilt.</source>
        <translation>インストール済みの %1 個のパッケージが再ビルドされます。</translation>
    </message>
    <message>
        <source>vcpkg removes it first: stopped midway, it stays removed until installed again.</source>
        <translation>vcpkg はまずこれを削除します。途中で停止すると、再びインストールするまで削除されたままになります。</translation>
    </message>
    <message>
        <source>vcpkg removes them first: stopped midway, they stay removed until installed again.</source>
        <translation>vcpkg はまずこれらを削除します。途中で停止すると、再びインストールするまで削除されたままになります。</translation>
    </message>
    <message>
        <source>1 package will be removed.</source>
        <translation>1 個のパッケージが削除されます。</translation>
    </message>
    <message>
        <source>%1 packages will be removed.</source>
        <translation>%1 個のパッケージが削除されます。</translation>
    </message>
    <message>
        <source>Everything asked for is already installed.</source>
        <translation>求められたものはすべてインストール済みです。</translation>
    </message>
    <message>
        <source>vcpkg could not make a plan: nothing will be installed.</source>
        <translation>vcpkg は計画を作れませんでした: 何もインストールされません。</translation>
    </message>
    <message>
        <source>License policy…</source>
        <translation>ライセンスポリシー…</translation>
    </message>
    <message>
        <source>Checking the licenses against the policy…</source>
        <translation>ライセンスをポリシーと照合しています…</translation>
    </message>
    <message>
        <source>License</source>
        <translation>ライセンス</translation>
    </message>
    <message>
        <source>the settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>The license policy in %1 cannot be applied: %2. Nothing was checked against it.</source>
        <translation>%1 のライセンスポリシーを適用できません: %2。何も照合されていません。</translation>
    </message>
    <message>
        <source>not declared</source>
        <translation>宣言なし</translation>
    </message>
    <message>
        <source>%1 (%2): %3; %4</source>
        <translation>%1 (%2): %3; %4</translation>
    </message>
    <message>
        <source>%1 (denied)</source>
        <translation>%1 (拒否)</translation>
    </message>
    <message>
        <source>%1 (warning)</source>
        <translation>%1 (警告)</translation>
    </message>
    <message>
        <source>The license policy in %1 denies what this plan installs: nothing runs until the policy or the plan changes.</source>
        <translation>%1 のライセンスポリシーは、この計画がインストールするものを拒否しています: ポリシーか計画が変わるまで何も実行されません。</translation>
    </message>
    <message>
        <source>The license policy warns about:</source>
        <translation>ライセンスポリシーの警告:</translation>
    </message>
    <message>
        <source>Every license in this plan is allowed by the policy in %1.</source>
        <translation>この計画のすべてのライセンスは %1 のポリシーで許可されています。</translation>
    </message>
    <message>
        <source>Nothing asked for %1 leads to it through the ports&apos; manifests.</source>
        <translation>ポートのマニフェストからは、指定されたものから %1 に至る経路が見つかりません。</translation>
    </message>
    <message>
        <source>%1 is in this plan because it was asked for.</source>
        <translation>%1 は指定されたため、この計画に含まれています。</translation>
    </message>
    <message>
        <source>%1 is in this plan because of %2.</source>
        <translation>%1 は %2 のため、この計画に含まれています。</translation>
    </message>
    <message>
        <source>Why is it in this plan?</source>
        <translation>これが計画にある理由</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>キャッシュ</translation>
    </message>
    <message>
        <source>Why does it build?</source>
        <translation>なぜビルドするのか?</translation>
    </message>
    <message>
        <source>Whether the packages come from a cache is not known: %1</source>
        <translation>パッケージがキャッシュから来るかどうかは不明です: %1</translation>
    </message>
    <message>
        <source>Comparing with the binary caches…</source>
        <translation>バイナリキャッシュと比べています…</translation>
    </message>
    <message>
        <source>restored</source>
        <translation>復元</translation>
    </message>
    <message>
        <source>builds</source>
        <translation>ビルド</translation>
    </message>
    <message>
        <source>builds: %1</source>
        <translation>ビルド: %1</translation>
    </message>
    <message>
        <source>restored or built</source>
        <translation>復元またはビルド</translation>
    </message>
    <message>
        <source>Right-click: Why does it build?</source>
        <translation>右クリック: なぜビルドするのか?</translation>
    </message>
    <message>
        <source>The tool&apos;s debug output has no ABI entries this program reads: whether each package is restored or built is unknown.</source>
        <translation>ツールのデバッグ出力に、このプログラムが読める ABI 項目がありません: 各パッケージが復元されるかビルドされるかは不明です。</translation>
    </message>
    <message>
        <source>From the binary caches: %1 restored, %2 to build.</source>
        <translation>バイナリキャッシュから: %1 個を復元、%2 個をビルド。</translation>
    </message>
    <message>
        <source>HTTP and cloud caches cannot be listed: the comparison covers the files caches only.</source>
        <translation>HTTP とクラウドのキャッシュは一覧できません: 比較はファイルキャッシュだけが対象です。</translation>
    </message>
    <message>
        <source>%1 archives in the caches could not be read (Why does it build? names them).</source>
        <translation>キャッシュ内の %1 個のアーカイブを読めませんでした (「なぜビルドするのか?」で名前を表示します)。</translation>
    </message>
</context>
<context>
    <name>UIPackageDetails</name>
    <message>
        <source>Why is it here?</source>
        <translation>これがある理由</translation>
    </message>
    <message>
        <source>Why did this build?</source>
        <translation>なぜビルドされたのか?</translation>
    </message>
    <message>
        <source>Required by</source>
        <translation>必要としているパッケージ</translation>
    </message>
    <message>
        <source>Dependencies (asking vcpkg…)</source>
        <translation>依存関係（vcpkg に問い合わせ中…）</translation>
    </message>
    <message>
        <source>no such port</source>
        <translation>該当するポートなし</translation>
    </message>
    <message>
        <source>asking vcpkg…</source>
        <translation>vcpkg に問い合わせ中…</translation>
    </message>
    <message>
        <source>its dependencies are shown above</source>
        <translation>依存関係は上に表示済み</translation>
    </message>
    <message>
        <source>installed</source>
        <translation>インストール済み</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>備考</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>ポート</translation>
    </message>
    <message>
        <source>baseline</source>
        <translation>ベースライン</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Copy usage</source>
        <translation>使い方をコピー</translation>
    </message>
    <message>
        <source>Select a package to see its details.</source>
        <translation>パッケージを選ぶと詳細が表示されます。</translation>
    </message>
    <message>
        <source>Copy the CMake lines that use this package</source>
        <translation>このパッケージを使う CMake の行をコピー</translation>
    </message>
    <message>
        <source>host</source>
        <translation>ホスト</translation>
    </message>
    <message>
        <source>only on %1</source>
        <translation>%1 のみ</translation>
    </message>
    <message>
        <source>Installed version</source>
        <translation>インストール済みバージョン</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>ホームページ</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>ドキュメント</translation>
    </message>
    <message>
        <source>License</source>
        <translation>ライセンス</translation>
    </message>
    <message>
        <source>Supports</source>
        <translation>対応</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>機能</translation>
    </message>
    <message>
        <source>Dependencies</source>
        <translation>依存関係</translation>
    </message>
    <message>
        <source>Default features</source>
        <translation>既定の機能</translation>
    </message>
    <message>
        <source>supports %1</source>
        <translation>対応: %1</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>使い方</translation>
    </message>
</context>
<context>
    <name>DetailsController</name>
    <message>
        <source>Select a package to see its details.</source>
        <translation>パッケージを選ぶと詳細が表示されます。</translation>
    </message>
    <message>
        <source>Asking vcpkg about %1…</source>
        <translation>%1 について vcpkg に問い合わせています…</translation>
    </message>
    <message>
        <source>no details</source>
        <translation>詳細はありません</translation>
    </message>
    <message>
        <source>vcpkg gave no details for %1.</source>
        <translation>vcpkg は %1 の詳細を返しませんでした。</translation>
    </message>
</context>
<context>
    <name>UIProjectPage</name>
    <message>
        <source>Copy name</source>
        <translation>名前をコピー</translation>
    </message>
    <message>
        <source>Remove from vcpkg.json</source>
        <translation>vcpkg.json から削除</translation>
    </message>
    <message>
        <source>CMake</source>
        <translation>CMake</translation>
    </message>
    <message>
        <source>Use in CMake…</source>
        <translation>CMake で使う…</translation>
    </message>
    <message>
        <source>The toolchain argument and the usage of the installed dependencies</source>
        <translation>ツールチェーン引数とインストール済みの依存関係の使い方</translation>
    </message>
    <message>
        <source>Add CMake preset…</source>
        <translation>CMake プリセットを追加…</translation>
    </message>
    <message>
        <source>A configure preset with vcpkg's toolchain, beside vcpkg.json</source>
        <translation>vcpkg のツールチェーンを使う構成プリセットを vcpkg.json の隣に</translation>
    </message>
    <message>
        <source>vcpkg.json changed on disk and was read again: check it and choose again</source>
        <translation>vcpkg.json がディスク上で変更されたため再読み込みしました。確認してもう一度選んでください</translation>
    </message>
    <message>
        <source>vcpkg %1 will rewrite %2</source>
        <translation>vcpkg %1 は %2 を書き換えます</translation>
    </message>
    <message>
        <source>vcpkg %1 changed no file</source>
        <translation>vcpkg %1 はどのファイルも変更しませんでした</translation>
    </message>
    <message>
        <source>vcpkg %1 changed %2</source>
        <translation>vcpkg %1 が %2 を変更しました</translation>
    </message>
    <message>
        <source>; %1 as it was</source>
        <translation>; %1 は変更なし</translation>
    </message>
    <message>
        <source>%1 is no longer pinned</source>
        <translation>%1 の固定を解除しました</translation>
    </message>
    <message>
        <source>%1 pinned to %2</source>
        <translation>%1 を %2 に固定しました</translation>
    </message>
    <message>
        <source>%1 now requires at least %2</source>
        <translation>%1 は %2 以上を必要とします</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>固定を解除</translation>
    </message>
    <message>
        <source>Pin to…</source>
        <translation>バージョンを固定…</translation>
    </message>
    <message>
        <source>Require at least…</source>
        <translation>最低バージョンを指定…</translation>
    </message>
    <message>
        <source>The tool's registry has no versions file for %1</source>
        <translation>ツールのレジストリに %1 のバージョンファイルがありません</translation>
    </message>
    <message>
        <source>%1 is an overlay port (%2): it has one version, the one its folder holds</source>
        <translation>%1 はオーバーレイポート (%2) です: バージョンはそのフォルダーにある 1 つだけです</translation>
    </message>
    <message>
        <source>Only an override: %1 is no dependency of the project. Unpin takes the override out.</source>
        <translation>オーバーライドのみ: %1 はプロジェクトの依存関係ではありません。固定解除でオーバーライドを削除します。</translation>
    </message>
    <message>
        <source>%1 (baseline)</source>
        <translation>%1（ベースライン）</translation>
    </message>
    <message>
        <source>Add baseline</source>
        <translation>ベースラインを追加</translation>
    </message>
    <message>
        <source>This project's vcpkg.json has no builtin-baseline, so there is none to update, and versions cannot be required or pinned. Add one, set to the commit of the tool's registry (vcpkg x-update-baseline --add-initial-baseline)?</source>
        <translation>このプロジェクトの vcpkg.json には builtin-baseline がないため、更新するものがなく、バージョンの指定や固定もできません。ツールのレジストリのコミットでベースラインを追加しますか（vcpkg x-update-baseline --add-initial-baseline）？</translation>
    </message>
    <message>
        <source>No baseline</source>
        <translation>ベースラインがありません</translation>
    </message>
    <message>
        <source>%1 removed from vcpkg.json</source>
        <translation>%1 を vcpkg.json から削除しました</translation>
    </message>
    <message>
        <source>%1 removed from vcpkg.json, with the pinned version of %2</source>
        <translation>%1 を vcpkg.json から削除しました（%2 の固定バージョンも削除）</translation>
    </message>
    <message>
        <source>%1 is already in vcpkg.json</source>
        <translation>%1 はすでに vcpkg.json にあります</translation>
    </message>
    <message>
        <source>not installed</source>
        <translation>未インストール</translation>
    </message>
    <message>
        <source>Update baseline</source>
        <translation>ベースラインを更新</translation>
    </message>
    <message>
        <source>vcpkg x-update-baseline: the registry&#x27;s newest commit</source>
        <translation>vcpkg x-update-baseline: レジストリの最新コミットにします</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Takes the unticked dependencies out of vcpkg.json</source>
        <translation>チェックを外した依存関係を vcpkg.json から取り除きます</translation>
    </message>
    <message>
        <source>Install project</source>
        <translation>プロジェクトをインストール</translation>
    </message>
    <message>
        <source>vcpkg install in the project&#x27;s folder, after its plan</source>
        <translation>計画を確認してからプロジェクトのフォルダーで vcpkg install を実行します</translation>
    </message>
    <message>
        <source>The project&#x27;s dependencies go into %1.</source>
        <translation>プロジェクトの依存関係は %1 に入ります。</translation>
    </message>
    <message>
        <source>vcpkg.json changed on disk and was read again: check it and press Remove again</source>
        <translation>vcpkg.json がディスク上で変更されたため読み直しました: 確認してもう一度「削除」を押してください</translation>
    </message>
    <message>
        <source>vcpkg.json was left as it is: %1</source>
        <translation>vcpkg.json は変更していません: %1</translation>
    </message>
    <message>
        <source>vcpkg.json could not be written</source>
        <translation>vcpkg.json を書き込めませんでした</translation>
    </message>
    <message>
        <source>Dependency</source>
        <translation>依存関係</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>機能</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>プラットフォーム</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>インストール済み</translation>
    </message>
    <message>
        <source>This vcpkg.json cannot be read: %1</source>
        <translation>この vcpkg.json を読めません: %1</translation>
    </message>
    <message>
        <source>Baseline: %1</source>
        <translation>ベースライン: %1</translation>
    </message>
    <message>
        <source>Baseline: %1 (%2)</source>
        <translation>ベースライン: %1（%2）</translation>
    </message>
    <message>
        <source>the default registry in vcpkg.json</source>
        <translation>vcpkg.json の既定レジストリ</translation>
    </message>
    <message>
        <source>the default registry in vcpkg-configuration.json</source>
        <translation>vcpkg-configuration.json の既定レジストリ</translation>
    </message>
    <message>
        <source>host</source>
        <translation>ホスト</translation>
    </message>
    <message>
        <source>Use and export</source>
        <translation>使う・書き出す</translation>
    </message>
    <message>
        <source>Use the dependencies in CMake, or export them for a machine without vcpkg</source>
        <translation>依存関係を CMake で使う、または vcpkg のないマシン向けに書き出す</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>書き出し…</translation>
    </message>
    <message>
        <source>What the project installed, with the CMake toolchain, for a machine without vcpkg</source>
        <translation>プロジェクトがインストールしたものを CMake ツールチェーンとともに、vcpkg のないマシン向けに</translation>
    </message>
    <message>
        <source>Licenses…</source>
        <translation>ライセンス…</translation>
    </message>
    <message>
        <source>The license of each package the project installed, and the notices to ship</source>
        <translation>プロジェクトがインストールした各パッケージのライセンスと、同梱する通知</translation>
    </message>
    <message>
        <source>The triplet Install project builds for: vcpkg&apos;s default, or one ticked on the Architecture page</source>
        <translation>「プロジェクトをインストール」でビルドするトリプレット: vcpkg の既定、または「アーキテクチャ」ページでチェックしたもの</translation>
    </message>
    <message>
        <source>Default triplet</source>
        <translation>既定のトリプレット</translation>
    </message>
    <message>
        <source>Install for:</source>
        <translation>インストール先のトリプレット:</translation>
    </message>
    <message>
        <source>Why is it here?</source>
        <translation>これがある理由</translation>
    </message>
    <message>
        <source>%1 is not installed for the project</source>
        <translation>%1 はプロジェクト用にインストールされていません</translation>
    </message>
    <message>
        <source>Why this version?</source>
        <translation>なぜこのバージョン?</translation>
    </message>
    <message>
        <source>Registry</source>
        <translation>レジストリ</translation>
    </message>
</context>
<context>
    <name>UIOutOfDateNote</name>
    <message>
        <source>This list may be out of date: vcpkg could not be started (%1).</source>
        <translation>この一覧は古い可能性があります: vcpkg を起動できませんでした (%1)。</translation>
    </message>
</context>
<context>
    <name>UICMakePresetDialog</name>
    <message>
        <source>%1 has a configure preset named %2 already, and CMake refuses a name that both presets files give: choose another name.</source>
        <translation>%1 にはすでに %2 という構成プリセットがあり、CMake は両方のプリセット ファイルにある同じ名前を拒否します: 別の名前を選んでください。</translation>
    </message>
    <message>
        <source>it is larger than %1 KiB</source>
        <translation>%1 KiB を超えています</translation>
    </message>
    <message>
        <source>Add CMake preset</source>
        <translation>CMake プリセットを追加</translation>
    </message>
    <message>
        <source>Preset name</source>
        <translation>プリセット名</translation>
    </message>
    <message>
        <source>In CMakeUserPresets.json, the file of this machine's user</source>
        <translation>このマシンのユーザーのファイル CMakeUserPresets.json に</translation>
    </message>
    <message>
        <source>The toolchain's path is this machine's: a project shared with others keeps it out of the CMakePresets.json it commits</source>
        <translation>ツールチェーンのパスはこのマシン固有です: 他の人と共有するプロジェクトでは、コミットする CMakePresets.json に入れないでください</translation>
    </message>
    <message>
        <source>%1 cannot take a preset (%2): it is left as it is.</source>
        <translation>%1 にプリセットを追加できません (%2): そのままにします。</translation>
    </message>
    <message>
        <source>%1 has a configure preset named %2: Save asks before replacing it.</source>
        <translation>%1 には %2 という構成プリセットがあります: 保存時に置き換えるか確認します。</translation>
    </message>
    <message>
        <source>%1 will be made:</source>
        <translation>%1 を作成します:</translation>
    </message>
    <message>
        <source>%1 will gain the preset %2:</source>
        <translation>%1 にプリセット %2 を追加します:</translation>
    </message>
    <message>
        <source>%1 changed on disk and is shown again: look at it and save again.</source>
        <translation>%1 はディスク上で変更されたため再表示しました: 確認してもう一度保存してください。</translation>
    </message>
    <message>
        <source>Replace the preset?</source>
        <translation>プリセットを置き換えますか?</translation>
    </message>
    <message>
        <source>%1 has a configure preset named %2. Replace it?</source>
        <translation>%1 には %2 という構成プリセットがあります。置き換えますか?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>置き換える</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 を書き込めませんでした: %2</translation>
    </message>
    <message>
        <source>%1 written: cmake --preset %2 configures with vcpkg</source>
        <translation>%1 を書き込みました: cmake --preset %2 で vcpkg を使って構成します</translation>
    </message>
</context>
<context>
    <name>UILicensesDialog</name>
    <message>
        <source>Licenses</source>
        <translation>ライセンス</translation>
    </message>
    <message>
        <source>Filter: a package or a license (MIT)</source>
        <translation>絞り込み: パッケージまたはライセンス (MIT)</translation>
    </message>
    <message>
        <source>Group by license</source>
        <translation>ライセンスでまとめる</translation>
    </message>
    <message>
        <source>Package</source>
        <translation>パッケージ</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>License</source>
        <translation>ライセンス</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>ホームページ</translation>
    </message>
    <message>
        <source>The selected package's copyright text</source>
        <translation>選択したパッケージの著作権表示</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>CSV を書き出す…</translation>
    </message>
    <message>
        <source>Export notices…</source>
        <translation>告知を書き出す…</translation>
    </message>
    <message>
        <source>One text file with each package's license and copyright text</source>
        <translation>各パッケージのライセンスと著作権表示をまとめた 1 つのテキストファイル</translation>
    </message>
    <message>
        <source>not declared</source>
        <translation>宣言なし</translation>
    </message>
    <message>
        <source>%1 of %2 packages, %3 licenses</source>
        <translation>%2 個中 %1 個のパッケージ、%3 種類のライセンス</translation>
    </message>
    <message>
        <source>%1 installed no copyright file.</source>
        <translation>%1 は著作権ファイルをインストールしていません。</translation>
    </message>
    <message>
        <source>%1 could not be written to %2: %3</source>
        <translation>%1 を %2 に書き込めませんでした: %3</translation>
    </message>
    <message>
        <source>%1 written to %2</source>
        <translation>%1 を %2 に書き込みました</translation>
    </message>
    <message>
        <source>Export licenses as CSV</source>
        <translation>ライセンスを CSV で書き出す</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV ファイル (*.csv)</translation>
    </message>
    <message>
        <source>Export third-party notices</source>
        <translation>サードパーティの告知を書き出す</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>テキストファイル (*.txt)</translation>
    </message>
    <message>
        <source>The licenses table</source>
        <translation>ライセンス表</translation>
    </message>
    <message>
        <source>The third-party notices</source>
        <translation>サードパーティの告知</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 がありません</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 を読み取れません: %2</translation>
    </message>
    <message>
        <source>the port declares no license: its copyright file says</source>
        <translation>ポートはライセンスを宣言していません: 著作権ファイルを参照してください</translation>
    </message>
    <message>
        <source>%1 names no port</source>
        <translation>%1 にはポートの記載がありません</translation>
    </message>
    <message>
        <source>(no copyright file)</source>
        <translation>(著作権ファイルなし)</translation>
    </message>
    <message numerus="yes">
        <source>Reading the licenses of %n packages…</source>
        <translation>
            <numerusform>%n 個のパッケージのライセンスを読み取り中…</numerusform>
        </translation>
    </message>
    <message>
        <source>Policy</source>
        <translation>ポリシー</translation>
    </message>
    <message>
        <source>Export SBOM…</source>
        <translation>SBOM を書き出す…</translation>
    </message>
    <message>
        <source>One SPDX 2.3 document: each package with its license, files and dependencies</source>
        <translation>SPDX 2.3 の文書 1 つ: 各パッケージとそのライセンス、ファイル、依存関係</translation>
    </message>
    <message>
        <source>License policy…</source>
        <translation>ライセンスポリシー…</translation>
    </message>
    <message>
        <source>denied</source>
        <translation>拒否</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>allowed</source>
        <translation>許可</translation>
    </message>
    <message>
        <source>the settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>No license policy: License policy… sets one up.</source>
        <translation>ライセンスポリシーはありません: 「ライセンスポリシー…」で設定できます。</translation>
    </message>
    <message>
        <source>The license policy in %1 cannot be applied: %2. Nothing is marked by it.</source>
        <translation>%1 のライセンスポリシーを適用できません: %2。何も印が付けられていません。</translation>
    </message>
    <message>
        <source>The license policy in %1: %2 denied, %3 with a warning.</source>
        <translation>%1 のライセンスポリシー: 拒否 %2 件、警告 %3 件。</translation>
    </message>
    <message>
        <source>Export SBOM</source>
        <translation>SBOM を書き出す</translation>
    </message>
    <message>
        <source>SPDX JSON files (*.spdx.json *.json)</source>
        <translation>SPDX JSON ファイル (*.spdx.json *.json)</translation>
    </message>
    <message>
        <source>The SBOM could not be written to %1: %2</source>
        <translation>SBOM を %1 に書き出せませんでした: %2</translation>
    </message>
    <message numerus="yes">
        <source>The SBOM of %n packages written to %1</source>
        <translation>
            <numerusform>%n 個のパッケージの SBOM を %1 に書き出しました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The SBOM of %n packages written to %1; not as the tool recorded: %2</source>
        <translation>
            <numerusform>%n 個のパッケージの SBOM を %1 に書き出しました。ツールの記録どおりでないもの: %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UICMakeUsageDialog</name>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Use in CMake</source>
        <translation>CMake で使う</translation>
    </message>
    <message>
        <source>Toolchain</source>
        <translation>ツールチェーン</translation>
    </message>
    <message>
        <source>Triplet</source>
        <translation>トリプレット</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>ターゲット</translation>
    </message>
    <message>
        <source>The target of your CMakeLists.txt that uses the packages</source>
        <translation>パッケージを使う CMakeLists.txt のターゲット</translation>
    </message>
    <message>
        <source>Copy usage</source>
        <translation>使い方をコピー</translation>
    </message>
    <message>
        <source>No packages are installed: the toolchain is all a project needs now.</source>
        <translation>パッケージはインストールされていません: 今プロジェクトに必要なのはツールチェーンだけです。</translation>
    </message>
    <message>
        <source>Usage of %1: asking vcpkg…</source>
        <translation>%1 の使い方: vcpkg に問い合わせ中…</translation>
    </message>
    <message>
        <source>Usage of %1:</source>
        <translation>%1 の使い方:</translation>
    </message>
    <message>
        <source>vcpkg gives no usage for %1: its share folder under installed/ says how it is used.</source>
        <translation>vcpkg は %1 の使い方を示しません: installed/ の下の share フォルダーに使い方があります。</translation>
    </message>
</context>
<context>
    <name>UIBinaryCachesDialog</name>
    <message>
        <source>%1 (stored; type to replace it)</source>
        <translation>%1 (保存済み。置き換えるには入力してください)</translation>
    </message>
    <message>
        <source>A stored secret cannot be read: %1</source>
        <translation>保存された秘密情報を読み取れません: %1</translation>
    </message>
    <message>
        <source>the stored header cannot be read: %1</source>
        <translation>保存されたヘッダーを読み取れません: %1</translation>
    </message>
    <message>
        <source>Nothing was saved:</source>
        <translation>何も保存されませんでした:</translation>
    </message>
    <message>
        <source>the server redirects to %1</source>
        <translation>サーバーは %1 へリダイレクトします</translation>
    </message>
    <message>
        <source>an address it does not give</source>
        <translation>示されていないアドレス</translation>
    </message>
    <message>
        <source>the server answered HTTP %1</source>
        <translation>サーバーの応答: HTTP %1</translation>
    </message>
    <message>
        <source>the server refuses access (HTTP %1): check the header</source>
        <translation>サーバーがアクセスを拒否しました (HTTP %1)。ヘッダーを確認してください</translation>
    </message>
    <message>
        <source>the server answers (HTTP %1)</source>
        <translation>サーバーが応答しました (HTTP %1)</translation>
    </message>
    <message>
        <source>could not be reached: %1</source>
        <translation>接続できません: %1</translation>
    </message>
    <message>
        <source>cannot be checked: the HTTP module did not load (%1)</source>
        <translation>確認できません: HTTP モジュールを読み込めませんでした (%1)</translation>
    </message>
    <message>
        <source>not an http:// or https:// address</source>
        <translation>http:// または https:// のアドレスではありません</translation>
    </message>
    <message>
        <source>the folder is usable</source>
        <translation>フォルダーは使えます</translation>
    </message>
    <message>
        <source>checked by the tool when the list is saved</source>
        <translation>一覧の保存時にツールが確認します</translation>
    </message>
    <message>
        <source>the tool's own folder: it makes it when needed</source>
        <translation>ツール自身のフォルダー。必要なときに作成されます</translation>
    </message>
    <message>
        <source>the folder cannot be written to: %1</source>
        <translation>フォルダーに書き込めません: %1</translation>
    </message>
    <message>
        <source>the folder cannot be read</source>
        <translation>フォルダーを読み取れません</translation>
    </message>
    <message>
        <source>this is a file, not a folder</source>
        <translation>フォルダーではなくファイルです</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>フォルダーが存在しません</translation>
    </message>
    <message>
        <source>the folder must be given as an absolute path</source>
        <translation>フォルダーは絶対パスで指定してください</translation>
    </message>
    <message>
        <source>no folder given</source>
        <translation>フォルダーが指定されていません</translation>
    </message>
    <message>
        <source>vcpkg refused this list; nothing was saved:</source>
        <translation>vcpkg がこの一覧を拒否しました。何も保存していません:</translation>
    </message>
    <message>
        <source>Binary caches saved; vcpkg checks them at the next install</source>
        <translation>バイナリキャッシュを保存しました。次のインストールで vcpkg が確認します</translation>
    </message>
    <message>
        <source>Binary caches saved; vcpkg accepted them</source>
        <translation>バイナリキャッシュを保存しました。vcpkg が受け入れました</translation>
    </message>
    <message>
        <source>testing…</source>
        <translation>テスト中…</translation>
    </message>
    <message>
        <source>Nothing is passed: the tool's defaults and VCPKG_BINARY_SOURCES apply.</source>
        <translation>何も渡しません。ツールの既定と VCPKG_BINARY_SOURCES が使われます。</translation>
    </message>
    <message>
        <source>Authorization: Bearer &lt;token&gt; (optional)</source>
        <translation>Authorization: Bearer &lt;トークン&gt;（任意）</translation>
    </message>
    <message>
        <source>stored; type to replace it</source>
        <translation>保存済み。置き換えるには入力してください</translation>
    </message>
    <message>
        <source>a folder every machine of the team can reach</source>
        <translation>チームのどのマシンからも届くフォルダー</translation>
    </message>
    <message>
        <source>  (with a header)</source>
        <translation>  （ヘッダー付き）</translation>
    </message>
    <message>
        <source>the tool's own folder</source>
        <translation>ツール自身のフォルダー</translation>
    </message>
    <message>
        <source>Header:</source>
        <translation>ヘッダー:</translation>
    </message>
    <message>
        <source>Add other</source>
        <translation>その他を追加</translation>
    </message>
    <message>
        <source>Add HTTP server</source>
        <translation>HTTP サーバーを追加</translation>
    </message>
    <message>
        <source>Add shared folder…</source>
        <translation>共有フォルダーを追加…</translation>
    </message>
    <message>
        <source>Add default folder</source>
        <translation>既定のフォルダーを追加</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>テスト</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>キャッシュ</translation>
    </message>
    <message>
        <source>Builds are restored from and stored to these caches, in this order, for every install, upgrade and project install. With no entry the tool's own defaults apply.</source>
        <translation>インストール、アップグレード、プロジェクトのインストールのたびに、この順でこれらのキャッシュからビルドを復元し、保存します。項目がなければツール自身の既定が使われます。</translation>
    </message>
    <message>
        <source>Binary caches</source>
        <translation>バイナリキャッシュ</translation>
    </message>
    <message>
        <source>read and write</source>
        <translation>読み書き</translation>
    </message>
    <message>
        <source>write</source>
        <translation>書き込み</translation>
    </message>
    <message>
        <source>read</source>
        <translation>読み取り</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>HTTP server</source>
        <translation>HTTP サーバー</translation>
    </message>
    <message>
        <source>Shared folder</source>
        <translation>共有フォルダー</translation>
    </message>
    <message>
        <source>Default folder</source>
        <translation>既定のフォルダー</translation>
    </message>
</context>
<context>
    <name>UIFailureDialog</name>
    <message>
        <source>No program on this desktop opens %1: it is shown here instead</source>
        <translation>このデスクトップには %1 を開くプログラムがありません: 代わりにここに表示します</translation>
    </message>
    <message>
        <source>vcpkg suggests reporting it: %1</source>
        <translation>vcpkg はこれを報告するよう勧めています: %1</translation>
    </message>
    <message>
        <source>The issue text vcpkg wrote is on the clipboard</source>
        <translation>vcpkg が書いた issue の本文をクリップボードにコピーしました</translation>
    </message>
    <message>
        <source>Copy issue text</source>
        <translation>issue の本文をコピー</translation>
    </message>
    <message>
        <source>Show in Command Output</source>
        <translation>コマンド出力で表示</translation>
    </message>
    <message>
        <source>Open in editor</source>
        <translation>エディターで開く</translation>
    </message>
    <message>
        <source>Open log</source>
        <translation>ログを開く</translation>
    </message>
    <message>
        <source>Double-click to open it</source>
        <translation>ダブルクリックで開きます</translation>
    </message>
    <message>
        <source>Cause</source>
        <translation>原因</translation>
    </message>
    <message>
        <source>Package</source>
        <translation>パッケージ</translation>
    </message>
    <message>
        <source>What failed</source>
        <translation>失敗したもの</translation>
    </message>
    <message>
        <source>vcpkg suggests reporting it: &lt;a href=&quot;%1&quot;&gt;open a new issue&lt;/a&gt;</source>
        <translation>vcpkg は報告を勧めています: &lt;a href=&quot;%1&quot;&gt;新しい issue を開く&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>UILogViewer</name>
    <message>
        <source>No program on this desktop opens this kind of file: it stays shown here.</source>
        <translation>このデスクトップにはこの種類のファイルを開くプログラムがありません: ここに表示したままにします。</translation>
    </message>
    <message>
        <source>This log is larger than %1 MiB: only its end is shown. &quot;Open in editor&quot; shows all of it.</source>
        <translation>このログは %1 MiB を超えています。末尾だけを表示しています。「エディターで開く」で全体を表示できます。</translation>
    </message>
    <message>
        <source>Open in editor</source>
        <translation>エディターで開く</translation>
    </message>
</context>
<context>
    <name>UIFindBar</name>
    <message>
        <source>not found</source>
        <translation>見つかりません</translation>
    </message>
    <message>
        <source>Close (Escape)</source>
        <translation>閉じる (Escape)</translation>
    </message>
    <message>
        <source>Next match (F3)</source>
        <translation>次の一致 (F3)</translation>
    </message>
    <message>
        <source>Previous match (Shift+F3)</source>
        <translation>前の一致 (Shift+F3)</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>検索:</translation>
    </message>
</context>
<context>
    <name>PaneLinks</name>
    <message>
        <source>Open %1</source>
        <translation>%1 を開く</translation>
    </message>
</context>
<context>
    <name>UIEmptyListNote</name>
    <message>
        <source>No vcpkg program is chosen yet: type its path in the row at the top, drop the file there, or press Browse… to find it. The lists fill as soon as it answers.</source>
        <translation>vcpkg プログラムがまだ選ばれていません: 上の行にパスを入力するか、ファイルをそこへドロップするか、「参照…」を押して探してください。応答があればすぐに一覧が表示されます。</translation>
    </message>
</context>
<context>
    <name>BinaryCacheSetup</name>
    <message>
        <source>the secrets could not be stored in %1: %2</source>
        <translation>秘密情報を %1 に保存できませんでした: %2</translation>
    </message>
    <message>
        <source>vcpkg could not check the list: %1</source>
        <translation>vcpkg はリストを確認できませんでした: %1</translation>
    </message>
    <message>
        <source>the check was stopped</source>
        <translation>確認は停止されました</translation>
    </message>
</context>
<context>
    <name>ToolSetup</name>
    <message>
        <source>%1 did not answer `version` as vcpkg does</source>
        <translation>%1 は vcpkg のように `version` に応答しませんでした</translation>
    </message>
</context>
<context>
    <name>SecretStore</name>
    <message>
        <source>%1 is not a regular file; it is left as it is</source>
        <translation>%1 は通常のファイルではありません。そのままにしてあります</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2); it is left as it is</source>
        <translation>%1 を読み取れません (%2)。そのままにしてあります</translation>
    </message>
    <message>
        <source>%1 is damaged (%2); it is left as it is</source>
        <translation>%1 は壊れています (%2)。そのままにしてあります</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>JSON オブジェクトではありません</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>フォルダー %1 を作成できません</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 に書き込めません: %2</translation>
    </message>
    <message>
        <source>%1 cannot be made private: %2</source>
        <translation>%1 を本人専用にできません: %2</translation>
    </message>
    <message>
        <source>the system's secret store</source>
        <translation>システムの秘密情報ストア</translation>
    </message>
    <message>
        <source>%1 was copied to %2 but cannot be removed</source>
        <translation>%1 は %2 にコピーされましたが、削除できません</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>a number</source>
        <translation>数値</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>リスト</translation>
    </message>
    <message>
        <source>a text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>%1 is a folder, not a settings file: settings are not read from it or saved to it</source>
        <translation>%1 は設定ファイルではなくフォルダーです: 設定はそこから読み込まれず、保存もされません</translation>
    </message>
    <message>
        <source>%1 is not a regular file: settings are not read from it or saved to it</source>
        <translation>%1 は通常のファイルではありません: 設定はそこから読み込まれず、保存もされません</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2): settings are not saved over it</source>
        <translation>%1 を読み取れません (%2): 設定は上書き保存されません</translation>
    </message>
    <message>
        <source>%1 at byte %2</source>
        <translation>%2 バイト目で %1</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>JSON オブジェクトではありません</translation>
    </message>
    <message>
        <source>%1 is damaged (%2) and cannot be moved aside: it is left as it is, and settings are not saved over it</source>
        <translation>%1 は壊れていて (%2)、別名にできません: そのままにしてあり、設定は上書き保存されません</translation>
    </message>
    <message>
        <source>%1 was damaged (%2): it is kept as %3, and the program starts with the defaults</source>
        <translation>%1 は壊れていました (%2): %3 として保管し、既定の設定で起動します</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; was not %3; that setting is back to its default</source>
        <translation>%1: &quot;%2&quot; が%3ではありませんでした。その設定は既定値に戻しました</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true か false</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>オブジェクト</translation>
    </message>
</context>
<context>
    <name>Look</name>
    <message>
        <source>style.qss is not a regular file: it is not applied</source>
        <translation>style.qss は通常のファイルではありません: 適用されません</translation>
    </message>
    <message>
        <source>style.qss is larger than %1 MiB: it is not applied</source>
        <translation>style.qss は %1 MiB より大きいため適用されません</translation>
    </message>
    <message>
        <source>style.qss could not be parsed: Qt ignores it</source>
        <translation>style.qss を解析できませんでした: Qt はこれを無視します</translation>
    </message>
</context>
<context>
    <name>ExportController</name>
    <message>
        <source>The plan was stopped.</source>
        <translation>計画は停止されました。</translation>
    </message>
    <message>
        <source>vcpkg named nothing to export.</source>
        <translation>vcpkg は書き出すものを挙げませんでした。</translation>
    </message>
</context>
<context>
    <name>UIExportDialog</name>
    <message>
        <source>The unfinished %1 was removed.</source>
        <translation>未完成の %1 を削除しました。</translation>
    </message>
    <message>
        <source>%1 (a link to %2: the link is replaced, not what it points to)</source>
        <translation>%1 (%2 へのリンク: 置き換えるのはリンクで、リンク先ではありません)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>書き出し</translation>
    </message>
    <message>
        <source>Package</source>
        <translation>パッケージ</translation>
    </message>
    <message>
        <source>Zip archive</source>
        <translation>Zip アーカイブ</translation>
    </message>
    <message>
        <source>7z archive</source>
        <translation>7z アーカイブ</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>NuGet package</source>
        <translation>NuGet パッケージ</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>形式:</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>選ぶ…</translation>
    </message>
    <message>
        <source>Into folder:</source>
        <translation>書き出し先:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名前:</translation>
    </message>
    <message>
        <source>NuGet id:</source>
        <translation>NuGet ID:</translation>
    </message>
    <message>
        <source>NuGet version:</source>
        <translation>NuGet バージョン:</translation>
    </message>
    <message>
        <source>Install first…</source>
        <translation>先にインストール…</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>フォルダーを開く</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>(as a dependency)</source>
        <translation>(依存関係として)</translation>
    </message>
    <message>
        <source>1 package goes in</source>
        <translation>1 個のパッケージが入ります</translation>
    </message>
    <message>
        <source>%1 packages go in</source>
        <translation>%1 個のパッケージが入ります</translation>
    </message>
    <message>
        <source>, 1 of them only as a dependency</source>
        <translation>、うち 1 個は依存関係としてのみ</translation>
    </message>
    <message>
        <source>, %1 of them only as dependencies</source>
        <translation>、うち %1 個は依存関係としてのみ</translation>
    </message>
    <message>
        <source>, with the CMake toolchain file. Nothing is written before Export.</source>
        <translation>。CMake ツールチェーンファイルも入ります。「書き出し」を押すまで何も書きません。</translation>
    </message>
    <message>
        <source>Not installed: %1. vcpkg exports installed packages only: install them first.</source>
        <translation>未インストール: %1。vcpkg はインストール済みのパッケージだけを書き出します。先にインストールしてください。</translation>
    </message>
    <message>
        <source>Replace what is there?</source>
        <translation>既存のものを置き換えますか?</translation>
    </message>
    <message>
        <source>The export replaces what is there now:
%1</source>
        <translation>書き出しは次の既存のものを置き換えます:
%1</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>置き換える</translation>
    </message>
    <message>
        <source>Exporting… vcpkg's output is in the pane; Stop ends it.</source>
        <translation>書き出し中… vcpkg の出力はペインにあります。「停止」で終わります。</translation>
    </message>
    <message>
        <source>The export was stopped: what it wrote in %1 may be incomplete.</source>
        <translation>書き出しは停止されました: %1 に書いたものは不完全かもしれません。</translation>
    </message>
    <message>
        <source>vcpkg did not run: %1</source>
        <translation>vcpkg は実行されませんでした: %1</translation>
    </message>
    <message>
        <source>Exported to %1. On the other machine, configure with -DCMAKE_TOOLCHAIN_FILE=&lt;where it is&gt;/scripts/buildsystems/vcpkg.cmake.</source>
        <translation>%1 に書き出しました。相手のマシンでは -DCMAKE_TOOLCHAIN_FILE=&lt;置いた場所&gt;/scripts/buildsystems/vcpkg.cmake で構成してください。</translation>
    </message>
    <message>
        <source>vcpkg gathered the files in %1 but could not make the NuGet package: on this system it needs mono, which is not installed. Install mono (on Debian and Ubuntu: sudo apt install mono-complete) and export again, or choose another format.</source>
        <translation>vcpkg はファイルを %1 に集めましたが、NuGet パッケージを作れませんでした: このシステムでは mono が必要ですが、インストールされていません。mono をインストールして (Debian と Ubuntu では sudo apt install mono-complete) もう一度書き出すか、別の形式を選んでください。</translation>
    </message>
    <message>
        <source>vcpkg could not export: %1</source>
        <translation>vcpkg は書き出せませんでした: %1</translation>
    </message>
    <message>
        <source>it exited with %1</source>
        <translation>終了コード %1 で終わりました</translation>
    </message>
    <message>
        <source>Export the project's packages</source>
        <translation>プロジェクトのパッケージを書き出す</translation>
    </message>
    <message>
        <source>Export into</source>
        <translation>書き出し先</translation>
    </message>
    <message>
        <source>vcpkg could not say what goes in: %1</source>
        <translation>vcpkg は何が入るかを示せませんでした: %1</translation>
    </message>
    <message>
        <source>Asking vcpkg what goes in…</source>
        <translation>何が入るかを vcpkg に問い合わせ中…</translation>
    </message>
</context>
<context>
    <name>DiskUsageController</name>
    <message>
        <source>vcpkg is running (process %1): a tool released before 2026 takes no lock that a clean could wait for, so nothing was deleted. Clean once it has ended.</source>
        <translation>vcpkg が実行中です (プロセス %1): 2026 年より前のツールは削除が待てるロックを取らないため、何も削除していません。終わってから削除してください。</translation>
    </message>
    <message>
        <source>No vcpkg tool is chosen.</source>
        <translation>vcpkg ツールが選ばれていません。</translation>
    </message>
    <message>
        <source>A command is running: clean once it has ended, or stop it first. Nothing was deleted.</source>
        <translation>コマンドの実行中です: 終わってから、または停止してから片付けてください。何も削除していません。</translation>
    </message>
    <message>
        <source>The tool's lock cannot be taken (%1). Nothing was deleted.</source>
        <translation>ツールのロックを取れません (%1)。何も削除していません。</translation>
    </message>
    <message>
        <source>Another vcpkg is running (it holds %1). Nothing was deleted: clean once it has ended.</source>
        <translation>別の vcpkg が実行中です (%1 を保持)。何も削除していません: 終わってから片付けてください。</translation>
    </message>
</context>
<context>
    <name>UIDiskUsageDialog</name>
    <message>
        <source>%1 on disk</source>
        <translation>ディスク上 %1</translation>
    </message>
    <message>
        <source>Delete %1? This frees about %2 on disk (the files' sizes add up to %3).</source>
        <translation>%1 を削除しますか? ディスク上で約 %2 空きます (ファイルのサイズの合計は %3)。</translation>
    </message>
    <message>
        <source>Disk clean goes on; its end is said here.</source>
        <translation>ディスクの削除を続けています。終わるとここに表示します。</translation>
    </message>
    <message>
        <source>Disk clean: %1</source>
        <translation>ディスクの削除: %1</translation>
    </message>
    <message>
        <source>and %1 more (App.log names them all).</source>
        <translation>ほか %1 件 (すべて App.log にあります)。</translation>
    </message>
    <message>
        <source>Another file system is mounted at %1: it is neither counted nor cleaned.</source>
        <translation>%1 には別のファイル システムがマウントされています: 数えず、削除もしません。</translation>
    </message>
    <message>
        <source>Build trees</source>
        <translation>ビルドツリー</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>パッケージ</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>インストール済み</translation>
    </message>
    <message>
        <source>Binary cache</source>
        <translation>バイナリキャッシュ</translation>
    </message>
    <message>
        <source>Disk usage</source>
        <translation>ディスク使用量</translation>
    </message>
    <message>
        <source>Count again</source>
        <translation>数え直す</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>場所</translation>
    </message>
    <message>
        <source>Build trees by port (select some to clean those alone):</source>
        <translation>ポートごとのビルドツリー (選ぶとそれだけを片付けます):</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>ポート</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>ログ</translation>
    </message>
    <message>
        <source>Keep the build logs</source>
        <translation>ビルドログを残す</translation>
    </message>
    <message>
        <source>Clean build trees…</source>
        <translation>ビルドツリーを片付ける…</translation>
    </message>
    <message>
        <source>Clean packages…</source>
        <translation>packages を片付ける…</translation>
    </message>
    <message>
        <source>Clean downloads…</source>
        <translation>downloads を片付ける…</translation>
    </message>
    <message>
        <source>Clean after each build (--clean-after-build)</source>
        <translation>ビルドのたびに片付ける (--clean-after-build)</translation>
    </message>
    <message>
        <source>Every install and upgrade deletes a port's sources, objects and package folder once it is built; its logs stay</source>
        <translation>インストールとアップグレードのたびに、ビルド後のポートのソース、オブジェクト、パッケージフォルダーを削除します。ログは残ります</translation>
    </message>
    <message>
        <source>installed/ is never cleaned here: remove packages on the installed page.</source>
        <translation>installed/ はここでは片付けません: インストール済みページでパッケージを削除してください。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>not there</source>
        <translation>ありません</translation>
    </message>
    <message>
        <source>No vcpkg tool is chosen.</source>
        <translation>vcpkg ツールが選ばれていません。</translation>
    </message>
    <message>
        <source>Counted.</source>
        <translation>数え終わりました。</translation>
    </message>
    <message>
        <source>Counted; these folders could not be read and count as empty: %1</source>
        <translation>数え終わりました。次のフォルダーは読めず、空として数えました: %1</translation>
    </message>
    <message>
        <source>every port's build tree</source>
        <translation>すべてのポートのビルドツリー</translation>
    </message>
    <message>
        <source>the build trees of %1</source>
        <translation>%1 のビルドツリー</translation>
    </message>
    <message>
        <source> (their logs stay)</source>
        <translation> (ログは残ります)</translation>
    </message>
    <message>
        <source>everything in packages/</source>
        <translation>packages/ のすべて</translation>
    </message>
    <message>
        <source>everything in downloads/ (vcpkg fetches it again when it needs it)</source>
        <translation>downloads/ のすべて (必要なときに vcpkg が再取得します)</translation>
    </message>
    <message>
        <source>Clean?</source>
        <translation>片付けますか?</translation>
    </message>
    <message>
        <source>Delete %1? This frees about %2.</source>
        <translation>%1 を削除しますか? 約 %2 空きます。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Deleting…</source>
        <translation>削除中…</translation>
    </message>
    <message>
        <source>Counting… %1 entries, %2 so far</source>
        <translation>数えています… %1 項目、ここまで %2</translation>
    </message>
    <message>
        <source>Freed %1.</source>
        <translation>%1 空きました。</translation>
    </message>
    <message>
        <source>Not deleted: %1</source>
        <translation>削除できなかったもの: %1</translation>
    </message>
    <message>
        <source>Counting…</source>
        <translation>数えています…</translation>
    </message>
</context>
<context>
    <name>RegistryUpdate</name>
    <message>
        <source>Repaired: the clone is as it was before the update. Nothing was changed.</source>
        <translation>修復しました: クローンは更新前の状態です。何も変えていません。</translation>
    </message>
    <message>
        <source>Repair left %1 tracked files changed: look at git status in %2.</source>
        <translation>修復後も追跡ファイル %1 個が変更されたままです: %2 で git status を確認してください。</translation>
    </message>
    <message>
        <source>Repairing…</source>
        <translation>修復しています…</translation>
    </message>
    <message>
        <source>Stopped while git updated the files: HEAD is still at %1, but %2 tracked files were changed (%3). Repair writes HEAD's files back (git checkout HEAD -- .): the clone is then as it was before the update.</source>
        <translation>git がファイルを更新している途中で停止しました: HEAD は %1 のままですが、追跡ファイル %2 個が変更されました (%3)。修復で HEAD のファイルを書き戻します (git checkout HEAD -- .): クローンは更新前の状態に戻ります。</translation>
    </message>
    <message>
        <source>Stopped while git updated the files: HEAD moved from %1 to %2, and %3 tracked files still differ from it (%4). Repair writes HEAD's files (git checkout HEAD -- .), which completes the update.</source>
        <translation>git がファイルを更新している途中で停止しました: HEAD は %1 から %2 に移りましたが、追跡ファイル %3 個がまだ異なります (%4)。修復で HEAD のファイルを書き込み (git checkout HEAD -- .)、更新を完了します。</translation>
    </message>
    <message>
        <source>Stopped, but git had already moved the clone to %1: the update is complete.</source>
        <translation>停止しましたが、git はすでにクローンを %1 に移していました: 更新は完了しています。</translation>
    </message>
    <message>
        <source>Looking at what the stopped update left…</source>
        <translation>停止した更新が残したものを確認しています…</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 ほか %2 個</translation>
    </message>
    <message numerus="yes">
        <source>The clone has local changes to tracked files (%n): %1. An update could lose them: commit or undo them first (git status in %2 shows them). Nothing was changed.</source>
        <translation>
            <numerusform>クローンの追跡ファイルにローカルの変更があります (%n 個): %1。更新で失われるおそれがあります: 先にコミットするか元に戻してください (%2 で git status を実行すると表示されます)。何も変えていません。</numerusform>
        </translation>
    </message>
    <message>
        <source>Comparing with %1…</source>
        <translation>%1 と比べています…</translation>
    </message>
    <message>
        <source>Fetching from %1… (git's output is in the pane; Stop ends it)</source>
        <translation>%1 から取得しています… (git の出力はペインにあります。「停止」で終わります)</translation>
    </message>
    <message>
        <source>Finding %1's default branch…</source>
        <translation>%1 の既定のブランチを調べています…</translation>
    </message>
    <message>
        <source>HEAD is detached and %1's default branch is not known: check out a branch and update again. Nothing was changed.</source>
        <translation>HEAD が切り離されていて、%1 の既定のブランチが分かりません: ブランチをチェックアウトしてもう一度更新してください。何も変えていません。</translation>
    </message>
    <message>
        <source>Looking at the clone…</source>
        <translation>クローンを調べています…</translation>
    </message>
    <message>
        <source>Merge or rebase it yourself if that is wanted. Nothing was changed.</source>
        <translation>必要なら自分でマージかリベースしてください。何も変えていません。</translation>
    </message>
    <message>
        <source>No vcpkg tool is chosen.</source>
        <translation>vcpkg ツールが選ばれていません。</translation>
    </message>
    <message>
        <source>Reading what changes…</source>
        <translation>何が変わるかを読んでいます…</translation>
    </message>
    <message>
        <source>Running %1… (its output is in the pane; Stop ends it)</source>
        <translation>%1 を実行しています… (出力はペインにあります。「停止」で終わります)</translation>
    </message>
    <message>
        <source>Stopped. Nothing was changed by the update.</source>
        <translation>停止しました。更新では何も変えていません。</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>停止しました。</translation>
    </message>
    <message>
        <source>The clone cannot be fast-forwarded: it has %1 commits that %2 does not have.</source>
        <translation>クローンを早送りできません: %2 にない %1 個のコミットがあります。</translation>
    </message>
    <message>
        <source>The clone cannot be fast-forwarded: it has a commit that %1 does not have.</source>
        <translation>クローンを早送りできません: %1 にないコミットがあります。</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>更新しています…</translation>
    </message>
    <message>
        <source>git %1 failed: %2</source>
        <translation>git %1 が失敗しました: %2</translation>
    </message>
    <message>
        <source>git did not run: %1</source>
        <translation>git は実行されませんでした: %1</translation>
    </message>
    <message>
        <source>git gave no count of the commits. Nothing was changed.</source>
        <translation>git がコミット数を返しませんでした。何も変えていません。</translation>
    </message>
    <message>
        <source>git is not installed (or not on PATH): install git to update the registry.</source>
        <translation>git がインストールされていません (または PATH にありません): レジストリを更新するには git をインストールしてください。</translation>
    </message>
    <message>
        <source>%1 is not a git clone, so it cannot be updated here: the tool came some other way (a package, an archive). Update it the way it was installed.</source>
        <translation>%1 は git のクローンではないので、ここでは更新できません: ツールは別の方法 (パッケージ、アーカイブ) で入れられました。入れた方法で更新してください。</translation>
    </message>
    <message>
        <source>The branch %1 follows no upstream branch: set one (git branch --set-upstream-to) and update again. Nothing was changed.</source>
        <translation>ブランチ %1 は上流ブランチを追跡していません: 設定して (git branch --set-upstream-to) もう一度更新してください。何も変えていません。</translation>
    </message>
    <message>
        <source>The branch %1 has commits that %2 does not have: it cannot be fast-forwarded. Nothing was changed.</source>
        <translation>ブランチ %1 には %2 にないコミットがあります: 早送りできません。何も変えていません。</translation>
    </message>
</context>
<context>
    <name>UIRegistryUpdateDialog</name>
    <message>
        <source>Repair</source>
        <translation>修復</translation>
    </message>
    <message>
        <source>%1 baselines change</source>
        <translation>%1 個のベースラインが変わります</translation>
    </message>
    <message>
        <source>%1 new commits</source>
        <translation>%1 個の新しいコミット</translation>
    </message>
    <message>
        <source>%1 ports added</source>
        <translation>%1 個のポートが追加</translation>
    </message>
    <message>
        <source>, %1 of them installed</source>
        <translation>、うち %1 個はインストール済み</translation>
    </message>
    <message>
        <source>1 baseline changes</source>
        <translation>1 個のベースラインが変わります</translation>
    </message>
    <message>
        <source>1 new commit</source>
        <translation>1 個の新しいコミット</translation>
    </message>
    <message>
        <source>1 port added</source>
        <translation>1 個のポートが追加</translation>
    </message>
    <message>
        <source>Added (%1)</source>
        <translation>追加 (%1)</translation>
    </message>
    <message>
        <source>After the update</source>
        <translation>更新後</translation>
    </message>
    <message>
        <source>Baseline changes (%1)</source>
        <translation>ベースラインの変更 (%1)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Installed, its baseline changes (%1)</source>
        <translation>インストール済みでベースラインが変わるもの (%1)</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>現在</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>ポート</translation>
    </message>
    <message>
        <source>Run bootstrap-vcpkg</source>
        <translation>bootstrap-vcpkg を実行</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Update registry</source>
        <translation>レジストリを更新</translation>
    </message>
    <message>
        <source>Update fast-forwards the clone; after it the lists are read again.</source>
        <translation>「更新」はクローンを早送りします。その後、一覧を読み直します。</translation>
    </message>
    <message>
        <source>The bootstrap script ended: the tool is replaced.</source>
        <translation>ブートストラップスクリプトが終わりました: ツールは置き換えられました。</translation>
    </message>
    <message>
        <source>The bootstrap script failed: %1</source>
        <translation>ブートストラップスクリプトが失敗しました: %1</translation>
    </message>
    <message>
        <source>The registry in %1 is at %2 (%3) on %4, following %5.</source>
        <translation>%1 のレジストリは %4 の %2 (%3) にあり、%5 を追跡しています。</translation>
    </message>
    <message>
        <source>The registry in %1 is at %2 (%3), HEAD detached.</source>
        <translation>%1 のレジストリは %2 (%3) にあり、HEAD は切り離されています。</translation>
    </message>
    <message>
        <source>The registry is at its upstream's newest commit: nothing to update.</source>
        <translation>レジストリは上流の最新コミットにあります: 更新するものはありません。</translation>
    </message>
    <message>
        <source>The registry expects vcpkg %1; the tool is %2. Run the root's bootstrap script to fetch that release.</source>
        <translation>レジストリは vcpkg %1 を求めていますが、ツールは %2 です。ルートのブートストラップスクリプトを実行してそのリリースを取得してください。</translation>
    </message>
    <message>
        <source>Updated: the registry is at %1. The lists are read again; the installed page marks what is now outdated.</source>
        <translation>更新しました: レジストリは %1 にあります。一覧を読み直し、インストール済みページに古くなったものを示します。</translation>
    </message>
</context>
<context>
    <name>DiskUsage</name>
    <message>
        <source>1 byte</source>
        <translation>1 バイト</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 バイト</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>Choose the folder to export to.</source>
        <translation>書き出し先のフォルダーを選んでください。</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 はフォルダーではありません。</translation>
    </message>
    <message>
        <source>The name is one file name: no slashes, not starting with a dash.</source>
        <translation>名前は 1 つのファイル名です: スラッシュを含まず、ダッシュで始まらないもの。</translation>
    </message>
    <message>
        <source>A NuGet id has letters, digits, dots, dashes and underscores only.</source>
        <translation>NuGet ID には英字、数字、ドット、ダッシュ、アンダースコアだけが使えます。</translation>
    </message>
    <message>
        <source>A NuGet version reads like 1.0.0 or 2.1.0-beta.</source>
        <translation>NuGet バージョンは 1.0.0 や 2.1.0-beta のような形です。</translation>
    </message>
</context>
<context>
    <name>CommandResult</name>
    <message>
        <source>baseline → %1</source>
        <translation>ベースライン → %1</translation>
    </message>
    <message>
        <source>%1 was stopped</source>
        <translation>%1 は停止されました</translation>
    </message>
    <message>
        <source>%1 failed (exit code %2)</source>
        <translation>%1 は失敗しました (終了コード %2)</translation>
    </message>
    <message>
        <source>%1 was stopped (signal %2)</source>
        <translation>%1 は停止されました (シグナル %2)</translation>
    </message>
    <message>
        <source>%1 could not be started: %2</source>
        <translation>%1 を開始できませんでした: %2</translation>
    </message>
    <message>
        <source>%1 failed</source>
        <translation>%1 は失敗しました</translation>
    </message>
    <message numerus="yes">
        <source>%1 (and %n more)</source>
        <translation>
            <numerusform>%1 (ほか %n 件)</numerusform>
        </translation>
    </message>
    <message>
        <source>, built</source>
        <translation>、ビルド</translation>
    </message>
    <message>
        <source>, restored from cache</source>
        <translation>、キャッシュから復元</translation>
    </message>
    <message>
        <source>vcpkg could not be started: %1</source>
        <translation>vcpkg を起動できませんでした: %1</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1 が失敗しました: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n restored from cache</source>
        <translation>
            <numerusform>%n 件をキャッシュから復元</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>停止しました</translation>
    </message>
    <message>
        <source>%1 added to vcpkg.json</source>
        <translation>%1 を vcpkg.json に追加しました</translation>
    </message>
    <message>
        <source>the baseline is already the newest: nothing changed</source>
        <translation>ベースラインはすでに最新です: 変更はありません</translation>
    </message>
    <message>
        <source>vcpkg.json has no baseline: nothing changed</source>
        <translation>vcpkg.json にベースラインがありません: 変更はありません</translation>
    </message>
    <message>
        <source>exported to %1</source>
        <translation>%1 に書き出しました</translation>
    </message>
    <message>
        <source>vcpkg integrate %1 done</source>
        <translation>vcpkg integrate %1 が完了しました</translation>
    </message>
    <message>
        <source>built, no cache held the build: %1</source>
        <translation>ビルドしました (キャッシュにビルドがありませんでした): %1</translation>
    </message>
    <message>
        <source>%1 ready for offline</source>
        <translation>%1 はオフラインで使えます</translation>
    </message>
    <message numerus="yes">
        <source>%n ready for offline</source>
        <translation>
            <numerusform>%n 個がオフラインで使えます</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HostTriplet</name>
    <message>
        <source>Windows triplets need Visual Studio, which runs on Windows only</source>
        <translation>Windows 用トリプレットには Visual Studio が必要で、Windows でのみ動作します</translation>
    </message>
    <message>
        <source>macOS and iOS triplets need Apple&apos;s tools, which run on macOS only</source>
        <translation>macOS と iOS 用トリプレットには Apple のツールが必要で、macOS でのみ動作します</translation>
    </message>
    <message>
        <source>Linux triplets build on Linux (or in WSL), not on Windows itself</source>
        <translation>Linux 用トリプレットは Linux（または WSL）でビルドします。Windows 上では直接ビルドできません</translation>
    </message>
</context>
<context>
    <name>PackageOutcome</name>
    <message>
        <source>a binary cache</source>
        <translation>バイナリキャッシュ</translation>
    </message>
    <message>
        <source>warning: %1 could not be reached (%2)</source>
        <translation>警告: %1 に接続できませんでした (%2)</translation>
    </message>
    <message>
        <source>warning: %1 did not take the build (%2)</source>
        <translation>警告: %1 はビルドを保存しませんでした（%2）</translation>
    </message>
    <message>
        <source>warning: %1 did not take the build</source>
        <translation>警告: %1 はビルドを保存しませんでした</translation>
    </message>
</context>
<context>
    <name>VersionText</name>
    <message>
        <source>No such file</source>
        <translation>そのファイルはありません</translation>
    </message>
    <message>
        <source>This is a folder, not the vcpkg program</source>
        <translation>これはフォルダーで、vcpkg プログラムではありません</translation>
    </message>
    <message>
        <source>This is not a program: it is not a regular file</source>
        <translation>これはプログラムではありません: 通常のファイルではありません</translation>
    </message>
    <message>
        <source>This file cannot be run: it is not executable</source>
        <translation>このファイルは実行できません: 実行権限がありません</translation>
    </message>
</context>
<context>
    <name>FileHelpers</name>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 は通常のファイルではありません</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 を読み込めません: %2</translation>
    </message>
    <message>
        <source>it is too large</source>
        <translation>大きすぎます</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>JSON オブジェクトではありません</translation>
    </message>
</context>
<context>
    <name>PackageLicenses</name>
    <message>
        <source>(cut: the copyright file is larger than %1 KiB; this is its start)</source>
        <translation>(省略: 著作権ファイルが %1 KiB を超えています。これは先頭部分です)</translation>
    </message>
    <message>
        <source>it is too large</source>
        <translation>大きすぎます</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 がありません</translation>
    </message>
    <message>
        <source>the port declares no license: its copyright file says</source>
        <translation>ポートはライセンスを宣言していません: 著作権ファイルを参照してください</translation>
    </message>
    <message>
        <source>%1 names no port</source>
        <translation>%1 にはポートの記載がありません</translation>
    </message>
    <message>
        <source>not declared</source>
        <translation>宣言なし</translation>
    </message>
    <message>
        <source>(no copyright file)</source>
        <translation>(著作権ファイルなし)</translation>
    </message>
</context>
<context>
    <name>LicensePolicy</name>
    <message>
        <source>the policy does not decide %1</source>
        <translation>ポリシーは %1 を決めていません</translation>
    </message>
    <message>
        <source>denied: %1</source>
        <translation>拒否: %1</translation>
    </message>
    <message>
        <source>allowed: %1</source>
        <translation>許可: %1</translation>
    </message>
    <message>
        <source>%1 is not an SPDX expression this program can read</source>
        <translation>%1 はこのプログラムが読める SPDX 式ではありません</translation>
    </message>
    <message>
        <source>no license is declared</source>
        <translation>ライセンスが宣言されていません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an SPDX license identifier or LicenseRef-…</source>
        <translation>&quot;%1&quot; は SPDX ライセンス識別子でも LicenseRef-… でもありません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a list of licenses</source>
        <translation>&quot;%1&quot; はライセンスのリストです</translation>
    </message>
    <message>
        <source>unknown member &quot;%1&quot;</source>
        <translation>不明なメンバー &quot;%1&quot;</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>JSON オブジェクトではありません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is &quot;warn&quot; or &quot;deny&quot;</source>
        <translation>&quot;%1&quot; は &quot;warn&quot; か &quot;deny&quot; です</translation>
    </message>
</context>
<context>
    <name>LicensePolicyFile</name>
    <message>
        <source>it is larger than 1 MiB</source>
        <translation>1 MiB を超えています</translation>
    </message>
    <message>
        <source>%1 changed on disk since it was read: open the policy again</source>
        <translation>%1 は読み込んだ後にディスク上で変更されました: ポリシーを開き直してください</translation>
    </message>
</context>
<context>
    <name>PlanLicenses</name>
    <message>
        <source>its vcpkg.json has no &quot;license&quot;</source>
        <translation>vcpkg.json に &quot;license&quot; がありません</translation>
    </message>
    <message>
        <source>its vcpkg.json says &quot;license&quot;: null (no license)</source>
        <translation>vcpkg.json が &quot;license&quot;: null (ライセンスなし) としています</translation>
    </message>
    <message>
        <source>its vcpkg.json&apos;s &quot;license&quot; is not an SPDX expression</source>
        <translation>vcpkg.json の &quot;license&quot; が SPDX 式ではありません</translation>
    </message>
    <message>
        <source>its installed vcpkg.spdx.json</source>
        <translation>インストール済みの vcpkg.spdx.json</translation>
    </message>
    <message>
        <source>its port is in a git registry (%1): its license is read once it is installed</source>
        <translation>ポートは git レジストリ (%1) にあります: ライセンスはインストール後に読み込まれます</translation>
    </message>
    <message>
        <source>asked for</source>
        <translation>指定されたもの</translation>
    </message>
    <message>
        <source>pulled in by what was asked</source>
        <translation>指定されたものの依存関係</translation>
    </message>
</context>
<context>
    <name>InstalledStatus</name>
    <message>
        <source>a line that is no field: %1</source>
        <translation>フィールドではない行: %1</translation>
    </message>
    <message>
        <source>a paragraph without Package, Architecture or Status (%1)</source>
        <translation>Package、Architecture、Status のない段落 (%1)</translation>
    </message>
    <message>
        <source>no name</source>
        <translation>名前なし</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 を読み込めません: %2</translation>
    </message>
    <message>
        <source>it is too large</source>
        <translation>大きすぎます</translation>
    </message>
</context>
<context>
    <name>ProjectSbom</name>
    <message>
        <source>not a JSON object</source>
        <translation>JSON オブジェクトではありません</translation>
    </message>
    <message>
        <source>%1 names no port</source>
        <translation>%1 にポートの記載がありません</translation>
    </message>
    <message>
        <source>vcpkg package %1</source>
        <translation>vcpkg パッケージ %1</translation>
    </message>
    <message>
        <source>Its license is not declared here: %1</source>
        <translation>ここではライセンスが宣言されていません: %1</translation>
    </message>
    <message>
        <source>%1 depends on %2, which is not installed</source>
        <translation>%1 は %2 に依存していますが、%2 はインストールされていません</translation>
    </message>
    <message>
        <source>not an SPDX 2.3 document</source>
        <translation>SPDX 2.3 の文書ではありません</translation>
    </message>
    <message>
        <source>the document describes no package</source>
        <translation>文書がどのパッケージも記述していません</translation>
    </message>
</context>
<context>
    <name>LicensesController</name>
    <message>
        <source>the written document cannot be read back: %1</source>
        <translation>書き出した文書を読み戻せません: %1</translation>
    </message>
</context>
<context>
    <name>UILicensePolicyDialog</name>
    <message>
        <source>Warn</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>拒否</translation>
    </message>
    <message>
        <source>License policy</source>
        <translation>ライセンスポリシー</translation>
    </message>
    <message>
        <source>One a line: MIT, Apache-2.0, LicenseRef-…</source>
        <translation>1 行に 1 つ: MIT、Apache-2.0、LicenseRef-…</translation>
    </message>
    <message>
        <source>Allowed:</source>
        <translation>許可:</translation>
    </message>
    <message>
        <source>One a line: GPL-3.0-only, AGPL-3.0-only, …</source>
        <translation>1 行に 1 つ: GPL-3.0-only、AGPL-3.0-only、…</translation>
    </message>
    <message>
        <source>Denied:</source>
        <translation>拒否:</translation>
    </message>
    <message>
        <source>A license the lists do not decide:</source>
        <translation>一覧で決まらないライセンス:</translation>
    </message>
    <message>
        <source>A package that declares no license:</source>
        <translation>ライセンスを宣言していないパッケージ:</translation>
    </message>
    <message>
        <source>Kept in the settings; it holds for installs outside a project.</source>
        <translation>設定に保存されます。プロジェクト外のインストールに適用されます。</translation>
    </message>
    <message>
        <source>Kept in %1, to be committed with the project.</source>
        <translation>%1 に保存されます。プロジェクトと一緒にコミットしてください。</translation>
    </message>
    <message>
        <source>The policy cannot be read: %1. Saving replaces it with what is shown here.</source>
        <translation>ポリシーを読み込めません: %1。保存すると、ここに表示されている内容で置き換えます。</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>保存されていません: %1</translation>
    </message>
</context>
<context>
    <name>TripletFile</name>
    <message>
        <source>a triplet needs a name</source>
        <translation>トリプレットには名前が必要です</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a name vcpkg takes for a triplet: lower case letters and digits, separated by single dashes</source>
        <translation>&quot;%1&quot; は vcpkg がトリプレット名として受け付けない名前です: 小文字と数字を 1 つのダッシュで区切ってください</translation>
    </message>
    <message>
        <source>vcpkg has a triplet called %1 already</source>
        <translation>vcpkg には %1 というトリプレットが既にあります</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a port&apos;s name</source>
        <translation>&quot;%1&quot; はポート名ではありません</translation>
    </message>
</context>
<context>
    <name>OverlayTriplets</name>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 を読み込めません: %2</translation>
    </message>
    <message>
        <source>it is too large</source>
        <translation>大きすぎます</translation>
    </message>
    <message>
        <source>%1 was not changed: %2</source>
        <translation>%1 は変更されていません: %2</translation>
    </message>
    <message>
        <source>%1 changed on disk meanwhile: nothing was written</source>
        <translation>%1 はその間にディスク上で変更されました: 何も書き込まれていません</translation>
    </message>
    <message>
        <source>%1 cannot be written to</source>
        <translation>%1 に書き込めません</translation>
    </message>
    <message>
        <source>%1 exists already</source>
        <translation>%1 は既に存在します</translation>
    </message>
    <message>
        <source>%1 changed on disk since it was read: nothing was written</source>
        <translation>%1 は読み込んだ後にディスク上で変更されました: 何も書き込まれていません</translation>
    </message>
</context>
<context>
    <name>TripletDraft</name>
    <message>
        <source>vcpkg has no triplet called %1</source>
        <translation>vcpkg に %1 というトリプレットはありません</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 を読み込めません: %2</translation>
    </message>
    <message>
        <source>it is too large</source>
        <translation>大きすぎます</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>空です</translation>
    </message>
    <message>
        <source>the base triplet %1 cannot be read</source>
        <translation>元のトリプレット %1 を読み込めません</translation>
    </message>
    <message>
        <source>choose a folder for your triplets</source>
        <translation>自分のトリプレットのフォルダーを選んでください</translation>
    </message>
    <message>
        <source>%1 is vcpkg&apos;s own triplets folder: choose another</source>
        <translation>%1 は vcpkg 自身のトリプレットフォルダーです: 別のフォルダーを選んでください</translation>
    </message>
    <message>
        <source>an edited triplet keeps its name</source>
        <translation>編集するトリプレットの名前は変えられません</translation>
    </message>
    <message>
        <source>%1 was changed by hand since this program wrote it: it is shown, not written over</source>
        <translation>%1 はこのプログラムが書いた後に手で変更されています: 表示のみで、上書きしません</translation>
    </message>
    <message>
        <source>%1 was written, but the project&apos;s configuration was not: %2</source>
        <translation>%1 は書き込みましたが、プロジェクトの構成は書き込めませんでした: %2</translation>
    </message>
    <message>
        <source>%1 is not removed: these are installed for it: %2</source>
        <translation>%1 は削除されません: このトリプレット用にインストールされているもの: %2</translation>
    </message>
    <message>
        <source>%1 could not be removed</source>
        <translation>%1 を削除できませんでした</translation>
    </message>
</context>
<context>
    <name>UITripletDialog</name>
    <message>
        <source>As the base has it</source>
        <translation>元のまま</translation>
    </message>
    <message>
        <source>static</source>
        <translation>静的</translation>
    </message>
    <message>
        <source>dynamic</source>
        <translation>動的</translation>
    </message>
    <message>
        <source>Start from:</source>
        <translation>元にするもの:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名前:</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>フォルダー:</translation>
    </message>
    <message>
        <source>Release only: no debug build (VCPKG_BUILD_TYPE release)</source>
        <translation>リリースのみ: デバッグビルドなし (VCPKG_BUILD_TYPE release)</translation>
    </message>
    <message>
        <source>Build:</source>
        <translation>ビルド:</translation>
    </message>
    <message>
        <source>Libraries:</source>
        <translation>ライブラリ:</translation>
    </message>
    <message>
        <source>C runtime (Windows):</source>
        <translation>C ランタイム (Windows):</translation>
    </message>
    <message>
        <source>Exceptions for some ports:</source>
        <translation>一部のポートの例外:</translation>
    </message>
    <message>
        <source>Ports</source>
        <translation>ポート</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>ライブラリ</translation>
    </message>
    <message>
        <source>Release only</source>
        <translation>リリースのみ</translation>
    </message>
    <message>
        <source>Add exception</source>
        <translation>例外を追加</translation>
    </message>
    <message>
        <source>Remove exception</source>
        <translation>例外を削除</translation>
    </message>
    <message>
        <source>The file as it will be written:</source>
        <translation>書き込まれるファイル:</translation>
    </message>
    <message>
        <source>As the triplet has it</source>
        <translation>トリプレットのまま</translation>
    </message>
    <message>
        <source>As the base has it (%1)</source>
        <translation>元のまま (%1)</translation>
    </message>
    <message>
        <source>Nothing is installed for this triplet: a change rebuilds nothing yet.</source>
        <translation>このトリプレット用にインストールされているものはありません: 変更しても再ビルドはまだ起きません。</translation>
    </message>
    <message>
        <source>A change rebuilds every package installed for this triplet: %1 (%2).</source>
        <translation>変更すると、このトリプレット用にインストールされたすべてのパッケージが再ビルドされます: %1 個 (%2)。</translation>
    </message>
    <message>
        <source>This file was changed by hand (or not written by this program): it is shown, not written over.</source>
        <translation>このファイルは手で変更されています (またはこのプログラムが書いたものではありません): 表示のみで、上書きしません。</translation>
    </message>
    <message>
        <source>New triplet</source>
        <translation>新しいトリプレット</translation>
    </message>
    <message>
        <source>Edit triplet %1</source>
        <translation>トリプレット %1 を編集</translation>
    </message>
    <message>
        <source>A new triplet rebuilds nothing that is installed: what is installed for it is built anew.</source>
        <translation>新しいトリプレットはインストール済みのものを再ビルドしません: このトリプレット用のものは新しくビルドされます。</translation>
    </message>
    <message>
        <source>Not written: %1</source>
        <translation>書き込まれていません: %1</translation>
    </message>
    <message>
        <source>%1 written to %2</source>
        <translation>%1 を %2 に書き込みました</translation>
    </message>
    <message>
        <source>%1 written to %2; %3 names the folder</source>
        <translation>%1 を %2 に書き込みました。%3 にそのフォルダーを記載しました</translation>
    </message>
</context>
<context>
    <name>WhyInstalled</name>
    <message>
        <source>%1 is not installed</source>
        <translation>%1 はインストールされていません</translation>
    </message>
</context>
<context>
    <name>UIWhyDialog</name>
    <message>
        <source>Package</source>
        <translation>パッケージ</translation>
    </message>
    <message>
        <source>Because of</source>
        <translation>理由</translation>
    </message>
    <message>
        <source>Nothing depends on %1 and it was not asked for by a project: installed by hand or left over.</source>
        <translation>%1 に依存するものはなく、プロジェクトからも求められていません: 手動でインストールされたか、残ったものです。</translation>
    </message>
    <message>
        <source>%1 was asked for by name, and nothing else pulls it in.</source>
        <translation>%1 は名前で指定されたもので、ほかに引き込むものはありません。</translation>
    </message>
    <message>
        <source>%1 was asked for by name, and is pulled in as well:</source>
        <translation>%1 は名前で指定されたもので、次からも引き込まれています:</translation>
    </message>
    <message>
        <source>No chain from what was asked leads to %1.</source>
        <translation>指定されたものから %1 に至る経路はありません。</translation>
    </message>
    <message>
        <source>%1 is here because of what depends on it, shortest chain first:</source>
        <translation>%1 は依存しているものがあるためにインストールされています (短い経路から):</translation>
    </message>
    <message>
        <source>Only the first %1 chains are shown.</source>
        <translation>最初の %1 件の経路だけを表示しています。</translation>
    </message>
    <message>
        <source>Not all of the installed database could be read: %1</source>
        <translation>インストール済みデータベースの一部を読み込めませんでした: %1</translation>
    </message>
    <message>
        <source>a dependency of %1</source>
        <translation>%1 の依存関係</translation>
    </message>
    <message>
        <source>its feature %1</source>
        <translation>その機能 %1</translation>
    </message>
    <message>
        <source>Why is %1 installed?</source>
        <translation>%1 がインストールされている理由</translation>
    </message>
    <message>
        <source>Reading what is installed…</source>
        <translation>インストール済みのものを読み込んでいます…</translation>
    </message>
    <message>
        <source>Feature</source>
        <translation>機能</translation>
    </message>
    <message>
        <source>Turned on by</source>
        <translation>有効にしたもの</translation>
    </message>
    <message>
        <source>Turn default features off…</source>
        <translation>既定の機能をオフにする…</translation>
    </message>
    <message>
        <source>Writes &quot;default-features&quot;: false on the project&apos;s dependency, then shows the plan that results</source>
        <translation>プロジェクトの依存関係に &quot;default-features&quot;: false を書き込み、その結果の計画を表示します</translation>
    </message>
</context>
<context>
    <name>BinaryCacheTester</name>
    <message>
        <source>no folder given</source>
        <translation>フォルダーが指定されていません</translation>
    </message>
    <message>
        <source>the folder must be given as an absolute path</source>
        <translation>フォルダーは絶対パスで指定してください</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>フォルダーが存在しません</translation>
    </message>
    <message>
        <source>this is a file, not a folder</source>
        <translation>フォルダーではなくファイルです</translation>
    </message>
    <message>
        <source>the folder cannot be read</source>
        <translation>フォルダーを読み取れません</translation>
    </message>
    <message>
        <source>the folder cannot be written to: %1</source>
        <translation>フォルダーに書き込めません: %1</translation>
    </message>
    <message>
        <source>the tool&apos;s own folder: it makes it when needed</source>
        <translation>ツール自身のフォルダー。必要なときに作成されます</translation>
    </message>
    <message>
        <source>checked by the tool when the list is saved</source>
        <translation>一覧の保存時にツールが確認します</translation>
    </message>
    <message>
        <source>the folder is usable</source>
        <translation>フォルダーは使えます</translation>
    </message>
    <message>
        <source>not an http:// or https:// address</source>
        <translation>http:// または https:// のアドレスではありません</translation>
    </message>
    <message>
        <source>cannot be checked: the HTTP module did not load (%1)</source>
        <translation>確認できません: HTTP モジュールを読み込めませんでした (%1)</translation>
    </message>
    <message>
        <source>could not be reached: %1</source>
        <translation>接続できません: %1</translation>
    </message>
    <message>
        <source>the server answers (HTTP %1)</source>
        <translation>サーバーが応答しました (HTTP %1)</translation>
    </message>
    <message>
        <source>the server redirects to %1</source>
        <translation>サーバーは %1 へリダイレクトします</translation>
    </message>
    <message>
        <source>an address it does not give</source>
        <translation>示されていないアドレス</translation>
    </message>
    <message>
        <source>the server refuses access (HTTP %1): check the header</source>
        <translation>サーバーがアクセスを拒否しました (HTTP %1)。ヘッダーを確認してください</translation>
    </message>
    <message>
        <source>the server answered HTTP %1</source>
        <translation>サーバーの応答: HTTP %1</translation>
    </message>
</context>
<context>
    <name>SecretFile</name>
    <message>
        <source>%1 is not a regular file; it is left as it is</source>
        <translation>%1 は通常のファイルではありません。そのままにしてあります</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2); it is left as it is</source>
        <translation>%1 を読み取れません (%2)。そのままにしてあります</translation>
    </message>
    <message>
        <source>%1 is damaged (%2); it is left as it is</source>
        <translation>%1 は壊れています (%2)。そのままにしてあります</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>JSON オブジェクトではありません</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>フォルダー %1 を作成できません</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 に書き込めません: %2</translation>
    </message>
    <message>
        <source>%1 cannot be made private: %2</source>
        <translation>%1 を本人専用にできません: %2</translation>
    </message>
</context>
<context>
    <name>PackageInfoParser</name>
    <message>
        <source>host</source>
        <translation>ホスト</translation>
    </message>
    <message>
        <source>only on %1</source>
        <translation>%1 のみ</translation>
    </message>
    <message>
        <source>Installed version</source>
        <translation>インストール済みバージョン</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>ホームページ</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>ドキュメント</translation>
    </message>
    <message>
        <source>License</source>
        <translation>ライセンス</translation>
    </message>
    <message>
        <source>Supports</source>
        <translation>対応</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>機能</translation>
    </message>
    <message>
        <source>Dependencies</source>
        <translation>依存関係</translation>
    </message>
    <message>
        <source>Default features</source>
        <translation>既定の機能</translation>
    </message>
    <message>
        <source>supports %1</source>
        <translation>対応: %1</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>baseline</source>
        <translation>ベースライン</translation>
    </message>
    <message>
        <source>Required by</source>
        <translation>必要としているパッケージ</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>使い方</translation>
    </message>
</context>
<context>
    <name>FailureCause</name>
    <message>
        <source>%1: the source could not be downloaded (no network?)</source>
        <translation>%1: ソースをダウンロードできませんでした（ネットワークなし？）</translation>
    </message>
    <message>
        <source>%1: %2 is needed and was not found</source>
        <translation>%1: %2 が必要ですが見つかりませんでした</translation>
    </message>
    <message>
        <source>%1: the build failed</source>
        <translation>%1: ビルドに失敗しました</translation>
    </message>
    <message>
        <source>vcpkg could not reach the network to fetch the source (%1).</source>
        <translation>vcpkg はソースを取得するためにネットワークに接続できませんでした (%1)。</translation>
    </message>
    <message>
        <source>Behind a proxy, set %1 (as http://address:port) in the environment the program starts with.</source>
        <translation>プロキシを使う場合は、プログラムを起動する環境で %1 を（http://アドレス:ポート の形で）設定してください。</translation>
    </message>
    <message>
        <source>Install %1 with the system&apos;s package manager, then try again.</source>
        <translation>システムのパッケージマネージャーで %1 をインストールしてから、もう一度試してください。</translation>
    </message>
    <message>
        <source>Windows triplets (x64-windows and the like) build only on Windows: choose a Linux triplet such as x64-linux, or a triplet file that names a toolchain for this host.</source>
        <translation>Windows 用トリプレット（x64-windows など）は Windows でのみビルドできます。x64-linux などの Linux 用トリプレットか、このホスト用のツールチェーンを指定したトリプレットファイルを選んでください。</translation>
    </message>
    <message>
        <source>%1 is no longer there</source>
        <translation>%1 はもうありません</translation>
    </message>
    <message>
        <source>%1 is not a plain file</source>
        <translation>%1 は通常のファイルではありません</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 を読み取れません: %2</translation>
    </message>
    <message>
        <source>%1: blocked: %2 is in no mirror</source>
        <translation>%1: 禁止: %2 はどのミラーにもありません</translation>
    </message>
    <message>
        <source>%1: blocked: %2 is not in the mirror (%3)</source>
        <translation>%1: 禁止: %2 はミラーにありません (%3)</translation>
    </message>
    <message>
        <source>Downloads from the original sites are blocked (x-block-origin) and the mirror does not have %1. Fill the mirror from a machine that reaches %2 (Download only, with a mirror that is read and write), or let this machine use the original sites.</source>
        <translation>元のサイトからのダウンロードは禁止されており (x-block-origin)、ミラーに %1 がありません。%2 に届くマシンからミラーを満たす (読み書きできるミラーで「ダウンロードのみ」) か、このマシンに元のサイトを使わせてください。</translation>
    </message>
</context>
<context>
    <name>ProjectSession</name>
    <message>
        <source>vcpkg.json changed on disk and was read again: check it and choose again</source>
        <translation>vcpkg.json がディスク上で変更されたため再読み込みしました。確認してもう一度選んでください</translation>
    </message>
    <message>
        <source>vcpkg %1 will rewrite %2</source>
        <translation>vcpkg %1 は %2 を書き換えます</translation>
    </message>
    <message>
        <source>vcpkg %1 changed no file</source>
        <translation>vcpkg %1 はどのファイルも変更しませんでした</translation>
    </message>
    <message>
        <source>vcpkg %1 changed %2</source>
        <translation>vcpkg %1 が %2 を変更しました</translation>
    </message>
    <message>
        <source>; %1 as it was</source>
        <translation>; %1 は変更なし</translation>
    </message>
    <message>
        <source>vcpkg.json was left as it is: %1</source>
        <translation>vcpkg.json は変更していません: %1</translation>
    </message>
    <message>
        <source>vcpkg.json could not be written</source>
        <translation>vcpkg.json を書き込めませんでした</translation>
    </message>
    <message>
        <source>This vcpkg.json cannot be read: %1</source>
        <translation>この vcpkg.json を読めません: %1</translation>
    </message>
    <message>
        <source>not installed</source>
        <translation>未インストール</translation>
    </message>
    <message>
        <source>%1 is already in vcpkg.json</source>
        <translation>%1 はすでに vcpkg.json にあります</translation>
    </message>
    <message>
        <source>%1 removed from vcpkg.json</source>
        <translation>%1 を vcpkg.json から削除しました</translation>
    </message>
    <message>
        <source>%1 removed from vcpkg.json, with the pinned version of %2</source>
        <translation>%1 を vcpkg.json から削除しました（%2 の固定バージョンも削除）</translation>
    </message>
    <message>
        <source>vcpkg.json changed on disk and was read again: check it and press Remove again</source>
        <translation>vcpkg.json がディスク上で変更されたため読み直しました: 確認してもう一度「削除」を押してください</translation>
    </message>
    <message>
        <source>%1 now requires at least %2</source>
        <translation>%1 は %2 以上を必要とします</translation>
    </message>
    <message>
        <source>%1 pinned to %2</source>
        <translation>%1 を %2 に固定しました</translation>
    </message>
    <message>
        <source>%1 is no longer pinned</source>
        <translation>%1 の固定を解除しました</translation>
    </message>
    <message>
        <source>%1&apos;s default features are off in vcpkg.json</source>
        <translation>vcpkg.json で %1 の既定の機能をオフにしました</translation>
    </message>
</context>
<context>
    <name>FeatureReasons</name>
    <message>
        <source>the project</source>
        <translation>プロジェクト</translation>
    </message>
    <message>
        <source>%1 asks for it (its vcpkg.json, line %2)</source>
        <translation>%1 が求めています (その vcpkg.json の %2 行目)</translation>
    </message>
    <message>
        <source>a default feature of %1: %2 does not say &quot;default-features&quot;: false (its vcpkg.json, line %3)</source>
        <translation>%1 の既定の機能: %2 が &quot;default-features&quot;: false としていません (その vcpkg.json の %3 行目)</translation>
    </message>
    <message>
        <source>%1 depends on it; its vcpkg.json was not found</source>
        <translation>%1 が依存していますが、その vcpkg.json が見つかりません</translation>
    </message>
    <message>
        <source>asked for by name when it was installed, as far as the manifests tell</source>
        <translation>マニフェストからわかる限り、インストール時に名前で指定されたもの</translation>
    </message>
    <message>
        <source>a default feature of %1: %2 does not say &quot;default-features&quot;: false (its vcpkg.json, line %3); only a change to that port (an overlay of it) or an override to a version of it that does can turn it off</source>
        <translation>%1 の既定の機能: %2 が &quot;default-features&quot;: false としていません (その vcpkg.json の %3 行目)。そのポートの変更 (オーバーレイ) か、そうしているバージョンへのオーバーライドでしかオフにできません</translation>
    </message>
    <message>
        <source>%1 names it with &quot;platform&quot;: &quot;%2&quot;, which this program cannot read: counted as if it held for %3</source>
        <translation>%1 は &quot;platform&quot;: &quot;%2&quot; を付けて指定していますが、このプログラムには読めません: %3 で成り立つものとして数えました</translation>
    </message>
</context>
<context>
    <name>UILeftoversDialog</name>
    <message>
        <source>Package</source>
        <translation>パッケージ</translation>
    </message>
    <message>
        <source>Installed by name</source>
        <translation>名前でインストール</translation>
    </message>
    <message>
        <source>Remove leftovers…</source>
        <translation>残ったものを削除…</translation>
    </message>
    <message>
        <source>Shows the removal plan of the leftovers not installed by name first</source>
        <translation>名前でインストールしていない残ったものの削除計画を先に表示します</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>no</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Every installed package is a dependency of another.</source>
        <translation>インストール済みのパッケージはどれも他のパッケージの依存先です。</translation>
    </message>
    <message>
        <source>Nothing installed depends on these. Those you installed by name here are kept; the others (%1) can go.</source>
        <translation>インストール済みのものでこれらに依存するものはありません。ここで名前を指定してインストールしたものは残し、それ以外 (%1 個) は削除できます。</translation>
    </message>
    <message>
        <source>Not all of the installed database could be read: %1</source>
        <translation>インストール済みデータベースの一部を読めませんでした: %1</translation>
    </message>
    <message>
        <source>Leftovers</source>
        <translation>残ったもの</translation>
    </message>
    <message>
        <source>Reading what is installed…</source>
        <translation>インストール済みのものを読んでいます…</translation>
    </message>
</context>
<context>
    <name>UIWhyVersionDialog</name>
    <message>
        <source>Constraint</source>
        <translation>制約</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>From</source>
        <translation>出どころ</translation>
    </message>
    <message>
        <source>baseline</source>
        <translation>ベースライン</translation>
    </message>
    <message>
        <source>override</source>
        <translation>オーバーライド</translation>
    </message>
    <message>
        <source>%1 (decided)</source>
        <translation>%1 (決定)</translation>
    </message>
    <message>
        <source>not read</source>
        <translation>読めず</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 is not installed for the project, and no constraint on it could be read.</source>
        <translation>%1 はプロジェクトにインストールされておらず、その制約も読めませんでした。</translation>
    </message>
    <message>
        <source>%1 is not installed for the project; the %2 decides its version.</source>
        <translation>%1 はプロジェクトにインストールされていません。バージョンは %2 で決まります。</translation>
    </message>
    <message>
        <source>%1 %2 is installed; no constraint on it could be read.</source>
        <translation>%1 %2 がインストールされています。その制約は読めませんでした。</translation>
    </message>
    <message>
        <source>%1 %2 is installed; the %3 decided it.</source>
        <translation>%1 %2 がインストールされています。%3 で決まりました。</translation>
    </message>
    <message>
        <source>Why this version of %1?</source>
        <translation>なぜこのバージョンの %1?</translation>
    </message>
    <message>
        <source>Reading the project&apos;s versions…</source>
        <translation>プロジェクトのバージョンを読んでいます…</translation>
    </message>
</context>
<context>
    <name>VersionController</name>
    <message>
        <source>&quot;%1&quot; is not a commit</source>
        <translation>&quot;%1&quot; はコミットではありません</translation>
    </message>
    <message>
        <source>git was not found to read the baseline at %1</source>
        <translation>%1 のベースラインを読む git が見つかりません</translation>
    </message>
    <message>
        <source>the commit %1 is not in %2</source>
        <translation>コミット %1 は %2 にありません</translation>
    </message>
    <message>
        <source>the %1 registry %2</source>
        <translation>%1 レジストリ %2</translation>
    </message>
    <message>
        <source>a registry not on this disk: its baseline is not read here</source>
        <translation>このディスクにないレジストリ: そのベースラインはここでは読みません</translation>
    </message>
    <message>
        <source>the tool&apos;s registry</source>
        <translation>ツールのレジストリ</translation>
    </message>
    <message>
        <source>the project names no baseline</source>
        <translation>プロジェクトはベースラインを指定していません</translation>
    </message>
    <message>
        <source>the baseline has no entry for %1</source>
        <translation>ベースラインに %1 の項目がありません</translation>
    </message>
</context>
<context>
    <name>VersionReasons</name>
    <message>
        <source>%1 at %2</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>the project</source>
        <translation>プロジェクト</translation>
    </message>
    <message>
        <source>none is listed</source>
        <translation>一覧にありません</translation>
    </message>
    <message>
        <source>The baseline %1 is not in %2, so the tool cannot read %3&apos;s baseline version.</source>
        <translation>ベースライン %1 が %2 にないため、ツールは %3 のベースラインのバージョンを読めません。</translation>
    </message>
    <message>
        <source>Set the registry&apos;s &quot;baseline&quot; to a commit it has (its newest: `git rev-parse HEAD` in it); for the tool&apos;s own registry, Update baseline does that.</source>
        <translation>レジストリの &quot;baseline&quot; をそこにあるコミットにしてください (最新はそこで `git rev-parse HEAD`)。ツール自身のレジストリなら「ベースラインを更新」がそれを行います。</translation>
    </message>
    <message>
        <source>The version database has no entry for %1 at %2.</source>
        <translation>バージョンデータベースに %1 の %2 の項目がありません。</translation>
    </message>
    <message>
        <source>The override to %1 in vcpkg.json asks for it: pin a version that exists, or remove the override.</source>
        <translation>vcpkg.json の %1 へのオーバーライドがそれを求めています: 存在するバージョンに固定するか、オーバーライドを外してください。</translation>
    </message>
    <message>
        <source>The project&apos;s &quot;version&gt;=&quot; asks for it: require a version that exists.</source>
        <translation>プロジェクトの &quot;version&gt;=&quot; がそれを求めています: 存在するバージョンを指定してください。</translation>
    </message>
    <message>
        <source>%1 asks for it with &quot;version&gt;=&quot;: a later baseline whose registry has it, or an override, lets it through.</source>
        <translation>%1 が &quot;version&gt;=&quot; でそれを求めています: それを持つレジストリの新しいベースラインか、オーバーライドで通ります。</translation>
    </message>
    <message>
        <source>The baseline names it but the registry&apos;s versions file does not: the registry needs `vcpkg x-add-version %1`.</source>
        <translation>ベースラインはそれを指定していますが、レジストリのバージョンファイルにはありません: レジストリで `vcpkg x-add-version %1` が必要です。</translation>
    </message>
    <message>
        <source>Versions that exist: %1.</source>
        <translation>存在するバージョン: %1。</translation>
    </message>
</context>
<context>
    <name>AbiReasons</name>
    <message>
        <source>triplet_abi changed</source>
        <translation>triplet_abi が変わりました</translation>
    </message>
    <message>
        <source>the triplet file changed (triplet_abi&apos;s first part)</source>
        <translation>トリプレットファイルが変わりました (triplet_abi の 1 番目の部分)</translation>
    </message>
    <message>
        <source>the toolchain file changed (triplet_abi&apos;s second part)</source>
        <translation>ツールチェーンファイルが変わりました (triplet_abi の 2 番目の部分)</translation>
    </message>
    <message>
        <source>the compiler changed (triplet_abi&apos;s third part)</source>
        <translation>コンパイラが変わりました (triplet_abi の 3 番目の部分)</translation>
    </message>
    <message>
        <source>dependency %1&apos;s ABI changed</source>
        <translation>依存先 %1 の ABI が変わりました</translation>
    </message>
    <message>
        <source>the tool&apos;s ports.cmake changed (another tool release)</source>
        <translation>ツールの ports.cmake が変わりました (別のツールのリリース)</translation>
    </message>
    <message>
        <source>%1 changed</source>
        <translation>%1 が変わりました</translation>
    </message>
    <message>
        <source>triplet %1 → %2</source>
        <translation>トリプレット %1 → %2</translation>
    </message>
    <message>
        <source>the post-build checks changed (%1 → %2)</source>
        <translation>ビルド後チェックが変わりました (%1 → %2)</translation>
    </message>
    <message>
        <source>%1 changed (%2 → %3)</source>
        <translation>%1 が変わりました (%2 → %3)</translation>
    </message>
    <message>
        <source>dependency %1 added</source>
        <translation>依存先 %1 が加わりました</translation>
    </message>
    <message>
        <source>%1 added</source>
        <translation>%1 が加わりました</translation>
    </message>
    <message>
        <source>feature `%1` added</source>
        <translation>フィーチャー `%1` が加わりました</translation>
    </message>
    <message>
        <source>feature `%1` removed</source>
        <translation>フィーチャー `%1` がなくなりました</translation>
    </message>
    <message>
        <source>dependency %1 removed</source>
        <translation>依存先 %1 がなくなりました</translation>
    </message>
    <message>
        <source>%1 removed</source>
        <translation>%1 がなくなりました</translation>
    </message>
    <message>
        <source>The compiler differs from the one that made the earlier build. On a machine that builds for others, set VCPKG_DISABLE_COMPILER_TRACKING in the triplet to leave the compiler out of the ABI; the risk: builds of another compiler are restored as if they were the same.</source>
        <translation>コンパイラが以前のビルドのものと違います。他の人のためにビルドするマシンでは、トリプレットで VCPKG_DISABLE_COMPILER_TRACKING を設定するとコンパイラを ABI から外せます。危険: 別のコンパイラのビルドが同じものとして復元されます。</translation>
    </message>
    <message>
        <source>The machines use other versions of the build tools. --x-abi-tools-use-exact-versions makes the tool record the versions it finds instead of those it would fetch, so machines with the same tools agree.</source>
        <translation>マシンごとにビルドツールのバージョンが違います。--x-abi-tools-use-exact-versions を付けると、ツールは取得するはずのバージョンではなく見つけたバージョンを記録するので、同じツールを持つマシン同士で一致します。</translation>
    </message>
    <message>
        <source>The triplet file differs: compare its lines with the one the earlier build used (the same file name on the other machine); every line counts, comments too.</source>
        <translation>トリプレットファイルが違います: 以前のビルドが使ったもの (別のマシンの同じ名前のファイル) と行を比べてください。コメントも含めてすべての行が効きます。</translation>
    </message>
</context>
<context>
    <name>BuildReasons</name>
    <message>
        <source>the installed build</source>
        <translation>インストール済みのビルド</translation>
    </message>
    <message>
        <source>the nearest archive in %1: %2</source>
        <translation>%1 の最も近いアーカイブ: %2</translation>
    </message>
    <message>
        <source>no files cache is in use to compare with</source>
        <translation>比べるファイルキャッシュが使われていません</translation>
    </message>
    <message>
        <source>no earlier build of %1 in the caches you use</source>
        <translation>使っているキャッシュに %1 の以前のビルドはありません</translation>
    </message>
</context>
<context>
    <name>BuildReasonsController</name>
    <message>
        <source>%1 has no vcpkg_abi_info.txt in the installed tree: the tool did not build it here</source>
        <translation>%1 はインストール先に vcpkg_abi_info.txt がありません: ツールはここでビルドしていません</translation>
    </message>
</context>
<context>
    <name>FilesCache</name>
    <message>
        <source>holds no share/&lt;port&gt;/vcpkg_abi_info.txt</source>
        <translation>share/&lt;port&gt;/vcpkg_abi_info.txt がありません</translation>
    </message>
    <message>
        <source>its vcpkg_abi_info.txt is not one entry a line</source>
        <translation>その vcpkg_abi_info.txt は 1 行 1 項目になっていません</translation>
    </message>
</context>
<context>
    <name>PlanBuildCheck</name>
    <message>
        <source>stopped</source>
        <translation>停止しました</translation>
    </message>
</context>
<context>
    <name>UIBuildReasonsDialog</name>
    <message>
        <source>Why did %1 build?</source>
        <translation>なぜ %1 はビルドされたのか?</translation>
    </message>
    <message>
        <source>Why does %1 build?</source>
        <translation>なぜ %1 はビルドするのか?</translation>
    </message>
    <message>
        <source>The tool&apos;s debug output has no ABI entries this program reads (another tool release words it otherwise): the reason is unknown.</source>
        <translation>ツールのデバッグ出力に、このプログラムが読める ABI 項目がありません (別のリリースは書き方が違います): 理由は不明です。</translation>
    </message>
    <message>
        <source>The tool gave no ABI entries for %1.</source>
        <translation>ツールは %1 の ABI 項目を出しませんでした。</translation>
    </message>
    <message>
        <source>%1: a files cache holds this very build (%2).</source>
        <translation>%1: ファイルキャッシュがまさにこのビルドを持っています (%2)。</translation>
    </message>
    <message>
        <source>%1: no files cache you use holds this build.</source>
        <translation>%1: 使っているファイルキャッシュはこのビルドを持っていません。</translation>
    </message>
    <message>
        <source>%1 will be restored from %2.</source>
        <translation>%1 は %2 から復元されます。</translation>
    </message>
    <message>
        <source>%1 will build: no cache you use holds its ABI %2.</source>
        <translation>%1 はビルドされます: 使っているキャッシュはその ABI %2 を持っていません。</translation>
    </message>
    <message>
        <source>%1: restored or built, the caches you use cannot tell before it runs.</source>
        <translation>%1: 復元かビルドかは、実行前には使っているキャッシュからはわかりません。</translation>
    </message>
    <message>
        <source>Against %1: the entries are identical</source>
        <translation>%1 と比べて: 項目は同じです</translation>
    </message>
    <message>
        <source>Against %1:</source>
        <translation>%1 と比べて:</translation>
    </message>
    <message>
        <source>Double-click for %1&apos;s own reason</source>
        <translation>ダブルクリックで %1 自身の理由</translation>
    </message>
    <message>
        <source>The comparison covers the files caches. HTTP and cloud caches cannot be listed (%1): for them only restored or built can be said, after the run.</source>
        <translation>比較はファイルキャッシュが対象です。HTTP とクラウドのキャッシュは一覧できません (%1): それらについては実行後に復元かビルドかだけが言えます。</translation>
    </message>
    <message>
        <source>Archives that could not be read, left out of the comparison:</source>
        <translation>読めなかったため比較から外したアーカイブ:</translation>
    </message>
    <message>
        <source>Reading the caches…</source>
        <translation>キャッシュを読んでいます…</translation>
    </message>
</context>
<context>
    <name>ZipMember</name>
    <message>
        <source>cannot be read: %1</source>
        <translation>読めません: %1</translation>
    </message>
    <message>
        <source>cut short</source>
        <translation>途中で切れています</translation>
    </message>
    <message>
        <source>not a zip archive</source>
        <translation>zip アーカイブではありません</translation>
    </message>
    <message>
        <source>cut short or damaged (its ZIP64 end record is missing)</source>
        <translation>途中で切れているか壊れています (ZIP64 の終端レコードがありません)</translation>
    </message>
    <message>
        <source>its directory is larger than this program reads</source>
        <translation>ディレクトリがこのプログラムの読める大きさを超えています</translation>
    </message>
    <message>
        <source>damaged (its directory ends early)</source>
        <translation>壊れています (ディレクトリが途中で終わっています)</translation>
    </message>
    <message>
        <source>%1 is larger than this program reads</source>
        <translation>%1 はこのプログラムの読める大きさを超えています</translation>
    </message>
    <message>
        <source>damaged (%1 does not unpack)</source>
        <translation>壊れています (%1 を展開できません)</translation>
    </message>
    <message>
        <source>%1 is packed in a way this program does not read (method %2)</source>
        <translation>%1 はこのプログラムが読めない方法で格納されています (方式 %2)</translation>
    </message>
    <message>
        <source>damaged (%1 does not match its checksum)</source>
        <translation>壊れています (%1 がチェックサムと合いません)</translation>
    </message>
    <message>
        <source>holds no such file</source>
        <translation>そのファイルがありません</translation>
    </message>
</context>
<context>
    <name>DownloadOrigins</name>
    <message>
        <source>%1 from the mirror</source>
        <translation>%1 はミラーから</translation>
    </message>
    <message>
        <source>%1 from the original site</source>
        <translation>%1 は元のサイトから</translation>
    </message>
    <message>
        <source>%1 from the original site, stored to the mirror</source>
        <translation>%1 は元のサイトから、ミラーに保存</translation>
    </message>
    <message>
        <source>%1 from the original site (not in the mirror)</source>
        <translation>%1 は元のサイトから (ミラーになし)</translation>
    </message>
    <message>
        <source>%1 blocked: not in the mirror (%2)</source>
        <translation>%1 は遮断: ミラーにありません (%2)</translation>
    </message>
    <message>
        <source>%1 not downloaded</source>
        <translation>%1 はダウンロードされませんでした</translation>
    </message>
    <message>
        <source>fetched with git from %1 (a mirror cannot serve it)</source>
        <translation>%1 から git で取得 (ミラーでは提供できません)</translation>
    </message>
</context>
<context>
    <name>AssetSourceTester</name>
    <message>
        <source>no command given</source>
        <translation>コマンドが指定されていません</translation>
    </message>
    <message>
        <source>the command must write the file to {dst}</source>
        <translation>コマンドはファイルを {dst} に書き込む必要があります</translation>
    </message>
    <message>
        <source>the script %1 does not exist</source>
        <translation>スクリプト %1 は存在しません</translation>
    </message>
    <message>
        <source>the script %1 is not executable</source>
        <translation>スクリプト %1 は実行可能ではありません</translation>
    </message>
    <message>
        <source>the folder is usable</source>
        <translation>フォルダーは使用できます</translation>
    </message>
    <message>
        <source>the script can run</source>
        <translation>スクリプトは実行できます</translation>
    </message>
    <message>
        <source>not an http:// or https:// address</source>
        <translation>http:// または https:// のアドレスではありません</translation>
    </message>
    <message>
        <source>cannot be checked: the HTTP module did not load (%1)</source>
        <translation>確認できません: HTTP モジュールを読み込めませんでした (%1)</translation>
    </message>
    <message>
        <source>could not be reached: %1</source>
        <translation>接続できませんでした: %1</translation>
    </message>
    <message>
        <source>the mirror answers (HTTP 404 for a file it does not have)</source>
        <translation>ミラーは応答しています (存在しないファイルに HTTP 404)</translation>
    </message>
    <message>
        <source>the mirror refuses access (HTTP %1): check the token</source>
        <translation>ミラーがアクセスを拒否しました (HTTP %1): トークンを確認してください</translation>
    </message>
    <message>
        <source>the mirror redirects to %1</source>
        <translation>ミラーは %1 へリダイレクトします</translation>
    </message>
    <message>
        <source>an address it does not give</source>
        <translation>示されないアドレス</translation>
    </message>
    <message>
        <source>the mirror answers (HTTP %1)</source>
        <translation>ミラーは応答しています (HTTP %1)</translation>
    </message>
    <message>
        <source>the mirror answered HTTP %1</source>
        <translation>ミラーの応答は HTTP %1 でした</translation>
    </message>
</context>
<context>
    <name>AssetSourceSetup</name>
    <message>
        <source>the tokens could not be stored in %1: %2</source>
        <translation>トークンを %1 に保存できませんでした: %2</translation>
    </message>
</context>
<context>
    <name>DownloadController</name>
    <message>
        <source>a download run is going on</source>
        <translation>ダウンロードの実行中です</translation>
    </message>
    <message>
        <source>choose the vcpkg executable first</source>
        <translation>先に vcpkg の実行ファイルを選んでください</translation>
    </message>
    <message>
        <source>nothing to download</source>
        <translation>ダウンロードするものがありません</translation>
    </message>
    <message>
        <source>no mirror is set up: add one and save first</source>
        <translation>ミラーが設定されていません: 先に追加して保存してください</translation>
    </message>
    <message>
        <source>no mirror is read and write: what is downloaded would not be kept</source>
        <translation>読み書きできるミラーがありません: ダウンロードしたものは保存されません</translation>
    </message>
    <message>
        <source>a mirror&apos;s token cannot be read: %1</source>
        <translation>ミラーのトークンを読み取れません: %1</translation>
    </message>
    <message>
        <source>no scratch folder for the run: %1</source>
        <translation>実行用の作業フォルダーを作れません: %1</translation>
    </message>
    <message>
        <source>The run was stopped.</source>
        <translation>実行は停止されました。</translation>
    </message>
    <message>
        <source>The run did not start: %1</source>
        <translation>実行は開始されませんでした: %1</translation>
    </message>
    <message>
        <source>vcpkg could not plan the downloads: %1</source>
        <translation>vcpkg はダウンロードを計画できませんでした: %1</translation>
    </message>
</context>
<context>
    <name>DownloadReport</name>
    <message>
        <source>in the mirror</source>
        <translation>ミラーにあります</translation>
    </message>
    <message>
        <source>stored to the mirror</source>
        <translation>ミラーに保存しました</translation>
    </message>
    <message>
        <source>from the original site, not kept in a mirror</source>
        <translation>元のサイトから (ミラーには保存されていません)</translation>
    </message>
    <message>
        <source>not in the mirror</source>
        <translation>ミラーにありません</translation>
    </message>
    <message>
        <source>fetched with git: a mirror cannot serve it</source>
        <translation>git で取得: ミラーでは提供できません</translation>
    </message>
    <message>
        <source>needs no download</source>
        <translation>ダウンロード不要</translation>
    </message>
    <message>
        <source>Add a mirror that is read and write, then Download only again.</source>
        <translation>読み書きできるミラーを追加し、もう一度「ダウンロードのみ」を実行してください。</translation>
    </message>
    <message>
        <source>Fill the mirror with Download only on a machine that reaches the original site.</source>
        <translation>元のサイトに届くマシンで「ダウンロードのみ」を実行してミラーを満たしてください。</translation>
    </message>
    <message>
        <source>Fill the mirror with Download only on a machine that reaches %1.</source>
        <translation>%1 に届くマシンで「ダウンロードのみ」を実行してミラーを満たしてください。</translation>
    </message>
    <message>
        <source>Keep %1 reachable from the build machines, or give the port an overlay that downloads an archive (vcpkg_download_distfile) instead of using git.</source>
        <translation>ビルドマシンから %1 に届くようにするか、git の代わりにアーカイブをダウンロードする (vcpkg_download_distfile) オーバーレイをポートに用意してください。</translation>
    </message>
    <message>
        <source>nothing to download</source>
        <translation>ダウンロードするものはありません</translation>
    </message>
    <message>
        <source>Downloaded: %1</source>
        <translation>ダウンロード: %1</translation>
    </message>
    <message>
        <source>Ready for offline: %1</source>
        <translation>オフライン準備完了: %1</translation>
    </message>
    <message>
        <source>Not ready for offline: %1</source>
        <translation>オフラインの準備ができていません: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) in the mirror</source>
        <translation>
            <numerusform>ミラーに %n 個のファイル</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) missing</source>
        <translation>
            <numerusform>%n 個のファイルがありません</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n fetched with git</source>
        <translation>
            <numerusform>%n 個は git で取得</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not kept in a mirror</source>
        <translation>
            <numerusform>%n 個はミラーに保存されていません</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UIAssetSourcesDialog</name>
    <message>
        <source>Folder mirror</source>
        <translation>フォルダーミラー</translation>
    </message>
    <message>
        <source>HTTP mirror</source>
        <translation>HTTP ミラー</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>スクリプト</translation>
    </message>
    <message>
        <source>read and write</source>
        <translation>読み書き</translation>
    </message>
    <message>
        <source>read</source>
        <translation>読み取り</translation>
    </message>
    <message>
        <source>Downloads through a mirror</source>
        <translation>ミラー経由のダウンロード</translation>
    </message>
    <message>
        <source>Source archives and tools are fetched through these mirrors, in this order, before the original sites, for every install, upgrade and project install. Files in a mirror are named by their SHA-512.</source>
        <translation>ソースアーカイブとツールは、インストール、アップグレード、プロジェクトのインストールのたびに、元のサイトより先にこれらのミラーからこの順で取得されます。ミラー内のファイルは SHA-512 で名付けられます。</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>ミラー</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>テスト</translation>
    </message>
    <message>
        <source>Add folder mirror…</source>
        <translation>フォルダーミラーを追加…</translation>
    </message>
    <message>
        <source>Add HTTP mirror</source>
        <translation>HTTP ミラーを追加</translation>
    </message>
    <message>
        <source>Add script</source>
        <translation>スクリプトを追加</translation>
    </message>
    <message>
        <source>Token:</source>
        <translation>トークン:</translation>
    </message>
    <message>
        <source>Block downloads from the original sites</source>
        <translation>元のサイトからのダウンロードを禁止する</translation>
    </message>
    <message>
        <source>Use these</source>
        <translation>これを使う</translation>
    </message>
    <message>
        <source>Download only</source>
        <translation>ダウンロードのみ</translation>
    </message>
    <message>
        <source>Ready for offline?</source>
        <translation>オフラインの準備はできている?</translation>
    </message>
    <message>
        <source>Package</source>
        <translation>パッケージ</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>In the mirror</source>
        <translation>ミラー内</translation>
    </message>
    <message>
        <source>What to do</source>
        <translation>対処</translation>
    </message>
    <message>
        <source>  (with a token)</source>
        <translation>  (トークン付き)</translation>
    </message>
    <message>
        <source>a folder every machine of the team can reach</source>
        <translation>チームのすべてのマシンから届くフォルダー</translation>
    </message>
    <message>
        <source>stored; type to replace it</source>
        <translation>保存済み。入力すると置き換えます</translation>
    </message>
    <message>
        <source>a SAS or other query the mirror wants (optional)</source>
        <translation>ミラーが求める SAS などのクエリ (任意)</translation>
    </message>
    <message>
        <source>Nothing is passed: downloads come from the original sites.</source>
        <translation>何も渡されません: ダウンロードは元のサイトから行われます。</translation>
    </message>
    <message>
        <source>Save the list first: the runs use the saved mirrors.</source>
        <translation>先に一覧を保存してください: 実行には保存済みのミラーが使われます。</translation>
    </message>
    <message>
        <source>Downloading with the original sites blocked…</source>
        <translation>元のサイトを禁止してダウンロード中…</translation>
    </message>
    <message>
        <source>Downloading into the mirror…</source>
        <translation>ミラーへダウンロード中…</translation>
    </message>
    <message>
        <source>The project in %1</source>
        <translation>%1 のプロジェクト</translation>
    </message>
    <message>
        <source>Your environment sets X_VCPKG_ASSET_SOURCES=%1</source>
        <translation>環境変数で X_VCPKG_ASSET_SOURCES=%1 が設定されています</translation>
    </message>
    <message>
        <source>Not understood here (left out): %1</source>
        <translation>ここでは解釈できません (除外): %1</translation>
    </message>
    <message>
        <source>Nothing is saved here, so the tool uses those.</source>
        <translation>ここには何も保存されていないため、ツールはそれを使います。</translation>
    </message>
    <message>
        <source>A stored token cannot be read: %1</source>
        <translation>保存済みのトークンを読み取れません: %1</translation>
    </message>
    <message>
        <source>the stored token cannot be read: %1</source>
        <translation>保存済みのトークンを読み取れません: %1</translation>
    </message>
    <message>
        <source>testing…</source>
        <translation>テスト中…</translation>
    </message>
    <message>
        <source>Nothing was saved:</source>
        <translation>何も保存されませんでした:</translation>
    </message>
    <message>
        <source>Mirrors saved</source>
        <translation>ミラーを保存しました</translation>
    </message>
    <message numerus="yes">
        <source>The installed packages (%n)</source>
        <translation>
            <numerusform>インストール済みのパッケージ (%n)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The ticked ports and what they need (%n)</source>
        <translation>
            <numerusform>チェックしたポートとその依存 (%n)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandChain</name>
    <message>
        <source>Stopped at: %1</source>
        <translation>ここで停止しました: %1</translation>
    </message>
    <message>
        <source>%1 did not run: %2</source>
        <translation>%1 は実行されませんでした: %2</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1 が失敗しました: %2</translation>
    </message>
    <message>
        <source>git is not installed (or not on PATH): install git first.</source>
        <translation>git がインストールされていません (または PATH にありません): 先に git をインストールしてください。</translation>
    </message>
</context>
<context>
    <name>ConfigurationWrite</name>
    <message>
        <source>%1 was not changed: %2</source>
        <translation>%1 は変更していません: %2</translation>
    </message>
    <message>
        <source>%1 changed on disk since it was read: nothing was written. It is shown again as it is now.</source>
        <translation>%1 は読み込み後にディスク上で変更されました: 何も書き込んでいません。現在の内容で表示し直します。</translation>
    </message>
    <message>
        <source>%1 changed on disk meanwhile: nothing was written</source>
        <translation>%1 はその間にディスク上で変更されました: 何も書き込んでいません</translation>
    </message>
</context>
<context>
    <name>PortPublisher</name>
    <message>
        <source>ports/%1 is committed, versions/ is not: Publish again finishes it.</source>
        <translation>ports/%1 はコミット済みですが versions/ はまだです: もう一度「公開」すると完了します。</translation>
    </message>
    <message>
        <source>Nothing was committed.</source>
        <translation>何もコミットされていません。</translation>
    </message>
    <message>
        <source>%1 is not a git clone: only a git registry&apos;s ports are published this way.</source>
        <translation>%1 は git のクローンではありません: この方法で公開できるのは git レジストリのポートだけです。</translation>
    </message>
    <message>
        <source>%1 has no port %2 (ports/%2/vcpkg.json).</source>
        <translation>%1 にポート %2 はありません (ports/%2/vcpkg.json)。</translation>
    </message>
    <message>
        <source>Looking at the clone…</source>
        <translation>クローンを調べています…</translation>
    </message>
    <message>
        <source>Looking for the port&apos;s last commit…</source>
        <translation>ポートの最後のコミットを探しています…</translation>
    </message>
    <message>
        <source>Formatting ports/%1/vcpkg.json…</source>
        <translation>ports/%1/vcpkg.json を整形しています…</translation>
    </message>
    <message>
        <source>Adding %1…</source>
        <translation>%1 を追加しています…</translation>
    </message>
    <message>
        <source>Looking for changes to commit…</source>
        <translation>コミットする変更を探しています…</translation>
    </message>
    <message>
        <source>Committing %1…</source>
        <translation>%1 をコミットしています…</translation>
    </message>
    <message>
        <source>Adding version %1 of %2…</source>
        <translation>%2 のバージョン %1 を追加しています…</translation>
    </message>
    <message>
        <source>vcpkg x-add-version failed: %1</source>
        <translation>vcpkg x-add-version が失敗しました: %1</translation>
    </message>
    <message>
        <source>versions/baseline.json names %1 at &quot;%2&quot;, not %3: look at the clone before using it.</source>
        <translation>versions/baseline.json の %1 は %3 ではなく &quot;%2&quot; です: 使う前にクローンを確認してください。</translation>
    </message>
    <message>
        <source>Reading the clone&apos;s commit…</source>
        <translation>クローンのコミットを読んでいます…</translation>
    </message>
    <message>
        <source>Checking every version of the registry…</source>
        <translation>レジストリのすべてのバージョンを検証しています…</translation>
    </message>
</context>
<context>
    <name>PortTemplate</name>
    <message>
        <source>&quot;%1&quot; is no version of dot-separated numbers (1.0.0)</source>
        <translation>&quot;%1&quot; はドット区切りの数字のバージョン (1.0.0) ではありません</translation>
    </message>
    <message>
        <source>a field holds a line break</source>
        <translation>改行を含む欄があります</translation>
    </message>
    <message>
        <source>the repository&apos;s URL is missing</source>
        <translation>リポジトリの URL がありません</translation>
    </message>
    <message>
        <source>the source folder is missing</source>
        <translation>ソースフォルダーがありません</translation>
    </message>
    <message>
        <source>vcpkg_from_git needs the commit to build: 40 hex digits</source>
        <translation>vcpkg_from_git にはビルドするコミットが必要です: 16 進数 40 桁</translation>
    </message>
    <message>
        <source>the source folder must be a full path</source>
        <translation>ソースフォルダーは完全なパスで指定してください</translation>
    </message>
    <message>
        <source>the license file is a path in the source</source>
        <translation>ライセンスファイルはソース内のパスで指定します</translation>
    </message>
    <message>
        <source>%1 exists already: a new port is never written over one</source>
        <translation>%1 は既にあります: 新しいポートで既存のものを上書きすることはありません</translation>
    </message>
    <message>
        <source>%1 cannot be made</source>
        <translation>%1 を作成できません</translation>
    </message>
</context>
<context>
    <name>ProjectRegistries</name>
    <message>
        <source>%1 (vcpkg&apos;s plan)</source>
        <translation>%1 (vcpkg の計画)</translation>
    </message>
    <message>
        <source>vcpkg&apos;s plan takes it from here; by the configuration&apos;s rules it would come from %1.</source>
        <translation>vcpkg の計画はここから取得します。構成の規則では %1 から来るはずです。</translation>
    </message>
    <message>
        <source>The configuration&apos;s rules and vcpkg&apos;s plan agree.</source>
        <translation>構成の規則と vcpkg の計画は一致しています。</translation>
    </message>
    <message>
        <source>By the configuration&apos;s rules; Install project&apos;s plan shows vcpkg&apos;s own word.</source>
        <translation>構成の規則によります。vcpkg 自身の判断は「プロジェクトをインストール」の計画に表示されます。</translation>
    </message>
</context>
<context>
    <name>PublishCheck</name>
    <message>
        <source>The clone is not on a branch (HEAD is detached at %1): a publish would leave its commits on no branch. Check out the branch to publish to (git switch &lt;branch&gt;). Nothing was changed.</source>
        <translation>クローンはブランチ上にありません (HEAD は %1 で切り離されています): 公開するとコミットがどのブランチにも残りません。公開先のブランチをチェックアウトしてください (git switch &lt;branch&gt;)。何も変更していません。</translation>
    </message>
    <message>
        <source>The clone has changes outside %1: %2. A publish commits the port alone; commit or undo the rest first. Nothing was changed.</source>
        <translation>クローンに %1 以外の変更があります: %2。公開はポートだけをコミットします。先にそれ以外をコミットするか元に戻してください。何も変更していません。</translation>
    </message>
    <message>
        <source>%1vcpkg.json names no version: nothing to publish.</source>
        <translation>%1vcpkg.json にバージョンがありません: 公開するものはありません。</translation>
    </message>
    <message>
        <source>%1 changed, but its version %2 is one the registry has published already (with other files). Raise &quot;version&quot; or &quot;port-version&quot; in %3vcpkg.json, then publish again: a version once published stays what it was for everyone who uses it. Nothing was changed.</source>
        <translation>%1 は変更されましたが、バージョン %2 はレジストリが既に (別のファイルで) 公開したものです。%3vcpkg.json の &quot;version&quot; か &quot;port-version&quot; を上げてから公開し直してください: 一度公開したバージョンは、使う人すべてにとって元のままでなければなりません。何も変更していません。</translation>
    </message>
    <message>
        <source>vcpkg refused: the committed files of %1 differ from the ones its version was published with, and the version was not raised. Raise &quot;version&quot; or &quot;port-version&quot; in its vcpkg.json and publish again.</source>
        <translation>vcpkg が拒否しました: %1 のコミット済みファイルがそのバージョンの公開時と異なるのに、バージョンが上がっていません。vcpkg.json の &quot;version&quot; か &quot;port-version&quot; を上げて公開し直してください。</translation>
    </message>
</context>
<context>
    <name>RegistryAdder</name>
    <message>
        <source>The repository&apos;s URL or path is missing.</source>
        <translation>リポジトリの URL またはパスがありません。</translation>
    </message>
    <message>
        <source>The registry&apos;s folder is missing.</source>
        <translation>レジストリのフォルダーがありません。</translation>
    </message>
    <message>
        <source>A repository or reference cannot begin with &quot;-&quot;.</source>
        <translation>リポジトリや参照は &quot;-&quot; で始められません。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no commit: a git registry&apos;s baseline is a commit&apos;s 40 hex digits.</source>
        <translation>&quot;%1&quot; はコミットではありません: git レジストリのベースラインはコミットの 16 進数 40 桁です。</translation>
    </message>
    <message>
        <source>Name at least one package (or pattern such as &quot;company-*&quot;) the registry serves.</source>
        <translation>レジストリが提供するパッケージ (または &quot;company-*&quot; のようなパターン) を少なくとも 1 つ指定してください。</translation>
    </message>
    <message>
        <source>Give the repository first.</source>
        <translation>先にリポジトリを入力してください。</translation>
    </message>
    <message>
        <source>No temporary folder can be made to look at the registry.</source>
        <translation>レジストリを調べるための一時フォルダーを作成できません。</translation>
    </message>
    <message>
        <source>versions/baseline.json at %1 is no registry&apos;s baseline: nothing was written.</source>
        <translation>%1 の versions/baseline.json はレジストリのベースラインではありません: 何も書き込んでいません。</translation>
    </message>
    <message>
        <source>%1 is no folder: nothing was written.</source>
        <translation>%1 はフォルダーではありません: 何も書き込んでいません。</translation>
    </message>
    <message>
        <source>%1 is not a registry: it has no versions/baseline.json. Nothing was written.</source>
        <translation>%1 はレジストリではありません: versions/baseline.json がありません。何も書き込んでいません。</translation>
    </message>
    <message>
        <source>%1 has no baseline named &quot;%2&quot;: nothing was written.</source>
        <translation>%1 に &quot;%2&quot; という名前のベースラインはありません: 何も書き込んでいません。</translation>
    </message>
    <message>
        <source>vcpkg reads the new configuration…</source>
        <translation>vcpkg が新しい構成を読んでいます…</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>何も書き込んでいません。</translation>
    </message>
</context>
<context>
    <name>RegistryBaselineMove</name>
    <message>
        <source>That registry is no longer in the file.</source>
        <translation>そのレジストリはもうファイルにありません。</translation>
    </message>
    <message>
        <source>The tool&apos;s own registry moves with Update baseline (vcpkg x-update-baseline).</source>
        <translation>ツール自身のレジストリは「ベースラインを更新」(vcpkg x-update-baseline) で移動します。</translation>
    </message>
    <message>
        <source>A %1 registry&apos;s baseline is a name its versions/baseline.json defines; change it in the file.</source>
        <translation>%1 レジストリのベースラインは versions/baseline.json が定義する名前です。ファイルで変更してください。</translation>
    </message>
    <message>
        <source>No temporary folder can be made to look at the registry.</source>
        <translation>レジストリを調べるための一時フォルダーを作成できません。</translation>
    </message>
    <message>
        <source>vcpkg reads the new baseline…</source>
        <translation>vcpkg が新しいベースラインを読んでいます…</translation>
    </message>
</context>
<context>
    <name>RegistryConfiguration</name>
    <message>
        <source>%1 has a member this program does not know: &quot;%2&quot;</source>
        <translation>%1 にこのプログラムが知らないメンバーがあります: &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 has comments: this program writes only plain JSON, so it leaves the file alone</source>
        <translation>%1 にはコメントがあります: このプログラムはコメントのない JSON しか書かないため、このファイルには手を付けません</translation>
    </message>
    <message>
        <source>%1 is no valid JSON: %2 (at byte %3)</source>
        <translation>%1 は有効な JSON ではありません: %2 (%3 バイト目)</translation>
    </message>
    <message>
        <source>%1 is no JSON object</source>
        <translation>%1 は JSON オブジェクトではありません</translation>
    </message>
    <message>
        <source>%1 is no object</source>
        <translation>%1 はオブジェクトではありません</translation>
    </message>
    <message>
        <source>vcpkg.json cannot be read: %1</source>
        <translation>vcpkg.json を読めません: %1</translation>
    </message>
    <message>
        <source>it is too large</source>
        <translation>大きすぎます</translation>
    </message>
    <message>
        <source>vcpkg-configuration.json cannot be read: %1</source>
        <translation>vcpkg-configuration.json を読めません: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>the tool&apos;s own registry</source>
        <translation>ツール自身のレジストリ</translation>
    </message>
</context>
<context>
    <name>RegistryRules</name>
    <message>
        <source>a port needs a name</source>
        <translation>ポートには名前が必要です</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a path separator: a port&apos;s name is one folder&apos;s name</source>
        <translation>&quot;%1&quot; にパス区切りがあります: ポートの名前は 1 つのフォルダー名です</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has capitals: vcpkg takes lower-case letters, digits and hyphens</source>
        <translation>&quot;%1&quot; に大文字があります: vcpkg が受け付けるのは小文字、数字、ハイフンです</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no port name: lower-case letters and digits, with single hyphens between them</source>
        <translation>&quot;%1&quot; はポート名ではありません: 小文字と数字を、間に 1 つずつのハイフンで区切ります</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a name vcpkg reserves</source>
        <translation>&quot;%1&quot; は vcpkg の予約名です</translation>
    </message>
    <message>
        <source>an empty pattern serves nothing</source>
        <translation>空のパターンは何も提供しません</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: a pattern has one &quot;*&quot;, at its end</source>
        <translation>&quot;%1&quot;: パターンの &quot;*&quot; は 1 つだけ、末尾に置きます</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no port name or prefix: lower-case letters, digits and hyphens</source>
        <translation>&quot;%1&quot; はポート名でも接頭辞でもありません: 小文字、数字、ハイフンです</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is already served by %2 by the same rule</source>
        <translation>&quot;%1&quot; は同じ規則で既に %2 が提供しています</translation>
    </message>
</context>
<context>
    <name>RegistryScratch</name>
    <message>
        <source>Looking for versions/baseline.json at %1…</source>
        <translation>%1 の versions/baseline.json を探しています…</translation>
    </message>
    <message>
        <source>%1 at commit %2 has no versions/baseline.json: it is not a registry there. Nothing was written.</source>
        <translation>コミット %2 の %1 に versions/baseline.json はありません: そこはレジストリではありません。何も書き込んでいません。</translation>
    </message>
    <message>
        <source>Reading versions/baseline.json…</source>
        <translation>versions/baseline.json を読んでいます…</translation>
    </message>
    <message>
        <source>Fetching commit %1 of %2…</source>
        <translation>%2 のコミット %1 を取得しています…</translation>
    </message>
    <message>
        <source>The baseline %1 is not a commit of %2: %3</source>
        <translation>ベースライン %1 は %2 のコミットではありません: %3</translation>
    </message>
    <message>
        <source>Making a scratch repository…</source>
        <translation>作業用のリポジトリを作成しています…</translation>
    </message>
    <message>
        <source>Asking %1 for its newest commit…</source>
        <translation>%1 に最新のコミットを問い合わせています…</translation>
    </message>
    <message>
        <source>%1 does not answer as a git repository (%2).</source>
        <translation>%1 は git リポジトリとして応答しません (%2)。</translation>
    </message>
    <message>
        <source>%1 has no reference &quot;%2&quot;.</source>
        <translation>%1 に参照 &quot;%2&quot; はありません。</translation>
    </message>
</context>
<context>
    <name>ServedBy</name>
    <message>
        <source>overlay %1</source>
        <translation>オーバーレイ %1</translation>
    </message>
    <message>
        <source>%1, by &quot;%2&quot;</source>
        <translation>%1 (&quot;%2&quot; による)</translation>
    </message>
    <message>
        <source>default: %1</source>
        <translation>既定: %1</translation>
    </message>
    <message>
        <source>a registry the configuration does not declare</source>
        <translation>構成が宣言していないレジストリ</translation>
    </message>
</context>
<context>
    <name>UIAddRegistryDialog</name>
    <message>
        <source>Add registry</source>
        <translation>レジストリを追加</translation>
    </message>
    <message>
        <source>git repository</source>
        <translation>git リポジトリ</translation>
    </message>
    <message>
        <source>folder (filesystem registry)</source>
        <translation>フォルダー (ファイルシステムのレジストリ)</translation>
    </message>
    <message>
        <source>Kind:</source>
        <translation>種類:</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>参照…</translation>
    </message>
    <message>
        <source>Repository or folder:</source>
        <translation>リポジトリまたはフォルダー:</translation>
    </message>
    <message>
        <source>its HEAD</source>
        <translation>その HEAD</translation>
    </message>
    <message>
        <source>Reference:</source>
        <translation>参照:</translation>
    </message>
    <message>
        <source>Newest commit</source>
        <translation>最新のコミット</translation>
    </message>
    <message>
        <source>Baseline:</source>
        <translation>ベースライン:</translation>
    </message>
    <message>
        <source>Packages it serves:</source>
        <translation>提供するパッケージ:</translation>
    </message>
    <message>
        <source>vcpkg&apos;s plan with the new configuration:</source>
        <translation>新しい構成での vcpkg の計画:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>the reference&apos;s newest commit</source>
        <translation>参照の最新のコミット</translation>
    </message>
    <message>
        <source>The file is written, but vcpkg could not plan the project with it:</source>
        <translation>ファイルは書き込みましたが、vcpkg はそれでプロジェクトを計画できませんでした:</translation>
    </message>
    <message>
        <source>vcpkg read the file: nothing to install.</source>
        <translation>vcpkg はファイルを読みました: インストールするものはありません。</translation>
    </message>
    <message>
        <source>Registry folder</source>
        <translation>レジストリのフォルダー</translation>
    </message>
    <message>
        <source>Written to %1. vcpkg reads it…</source>
        <translation>%1 に書き込みました。vcpkg が読んでいます…</translation>
    </message>
</context>
<context>
    <name>UINewPortDialog</name>
    <message>
        <source>New port</source>
        <translation>新しいポート</translation>
    </message>
    <message>
        <source>Header-only library from a git repository</source>
        <translation>git リポジトリのヘッダーのみのライブラリ</translation>
    </message>
    <message>
        <source>Header-only library from a folder</source>
        <translation>フォルダーのヘッダーのみのライブラリ</translation>
    </message>
    <message>
        <source>CMake library from a git repository</source>
        <translation>git リポジトリの CMake ライブラリ</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>テンプレート:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名前:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>バージョン:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>説明:</translation>
    </message>
    <message>
        <source>Homepage:</source>
        <translation>ホームページ:</translation>
    </message>
    <message>
        <source>License:</source>
        <translation>ライセンス:</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>参照…</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>ソース:</translation>
    </message>
    <message>
        <source>Newest commit</source>
        <translation>最新のコミット</translation>
    </message>
    <message>
        <source>Commit:</source>
        <translation>コミット:</translation>
    </message>
    <message>
        <source>Registry clone…</source>
        <translation>レジストリのクローン…</translation>
    </message>
    <message>
        <source>Into:</source>
        <translation>書き込み先:</translation>
    </message>
    <message>
        <source>The files as they will be written:</source>
        <translation>書き込まれるファイル:</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>作成</translation>
    </message>
    <message>
        <source>This project&apos;s overlay ports (./ports)</source>
        <translation>このプロジェクトのオーバーレイポート (./ports)</translation>
    </message>
    <message>
        <source>Registry clone %1</source>
        <translation>レジストリのクローン %1</translation>
    </message>
    <message>
        <source>Source folder</source>
        <translation>ソースフォルダー</translation>
    </message>
    <message>
        <source>Registry clone</source>
        <translation>レジストリのクローン</translation>
    </message>
    <message>
        <source>Choose where the port goes.</source>
        <translation>ポートの書き込み先を選んでください。</translation>
    </message>
    <message>
        <source>Written to %1. Publish… makes it a version of the registry.</source>
        <translation>%1 に書き込みました。「公開…」でレジストリのバージョンになります。</translation>
    </message>
    <message>
        <source>%1 exists already: a new port is never written over one</source>
        <translation>%1 は既にあります: 新しいポートで既存のものを上書きすることはありません</translation>
    </message>
    <message>
        <source>Written to %1; Install project builds it from there.</source>
        <translation>%1 に書き込みました。「プロジェクトをインストール」がそこからビルドします。</translation>
    </message>
    <message>
        <source>Give the repository first.</source>
        <translation>先にリポジトリを入力してください。</translation>
    </message>
</context>
<context>
    <name>UIPublishPortDialog</name>
    <message>
        <source>Publish a port</source>
        <translation>ポートを公開</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>参照…</translation>
    </message>
    <message>
        <source>Registry clone:</source>
        <translation>レジストリのクローン:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>ポート:</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>手順</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>レベル</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>Double-click a row to open its file at the line</source>
        <translation>行をダブルクリックすると、そのファイルを該当行で開きます</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>公開</translation>
    </message>
    <message>
        <source>Verify versions</source>
        <translation>バージョンを検証</translation>
    </message>
    <message>
        <source>Use it in the project…</source>
        <translation>プロジェクトで使う…</translation>
    </message>
    <message>
        <source>Moves the project&apos;s baseline for this registry to the new commit</source>
        <translation>このレジストリに対するプロジェクトのベースラインを新しいコミットへ移動します</translation>
    </message>
    <message>
        <source>error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>note</source>
        <translation>注記</translation>
    </message>
    <message>
        <source>Every version of the registry matches its port&apos;s files.</source>
        <translation>レジストリのすべてのバージョンがポートのファイルと一致しています。</translation>
    </message>
    <message>
        <source>vcpkg x-ci-verify-versions found problems: double-click one to open its file.</source>
        <translation>vcpkg x-ci-verify-versions が問題を見つけました: ダブルクリックでそのファイルを開きます。</translation>
    </message>
    <message>
        <source>Registry clone</source>
        <translation>レジストリのクローン</translation>
    </message>
    <message>
        <source>running</source>
        <translation>実行中</translation>
    </message>
    <message>
        <source>done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>%1 %2 is published already, at commit %3.</source>
        <translation>%1 %2 は既にコミット %3 で公開されています。</translation>
    </message>
    <message>
        <source>%1 %2 is published: the clone is at commit %3. Push the branch so that others can use it.</source>
        <translation>%1 %2 を公開しました: クローンはコミット %3 にあります。ほかの人が使えるようにブランチをプッシュしてください。</translation>
    </message>
    <message>
        <source>Moves the project&apos;s baseline for this registry to the new commit: push the branch first, so that the repository has it</source>
        <translation>このレジストリに対するプロジェクトのベースラインを新しいコミットへ移動します: リポジトリにそのコミットが入るよう、先にブランチをプッシュしてください</translation>
    </message>
</context>
<context>
    <name>UIRegistriesView</name>
    <message>
        <source>Registries</source>
        <translation>レジストリ</translation>
    </message>
    <message>
        <source>Add registry…</source>
        <translation>レジストリを追加…</translation>
    </message>
    <message>
        <source>Update baseline…</source>
        <translation>ベースラインを更新…</translation>
    </message>
    <message>
        <source>Moves the chosen git registry&apos;s baseline to its newest commit, after a preview</source>
        <translation>選んだ git レジストリのベースラインを、プレビューの後で最新のコミットへ移動します</translation>
    </message>
    <message>
        <source>New port…</source>
        <translation>新しいポート…</translation>
    </message>
    <message>
        <source>Publish…</source>
        <translation>公開…</translation>
    </message>
    <message>
        <source>A port of a git registry clone made a version of the registry</source>
        <translation>git レジストリのクローンのポートを、レジストリのバージョンにします</translation>
    </message>
    <message>
        <source>Registry</source>
        <translation>レジストリ</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>Baseline</source>
        <translation>ベースライン</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>パッケージ</translation>
    </message>
    <message>
        <source>%1
This program writes nothing to the file until that is mended.</source>
        <translation>%1
それが直るまで、このプログラムはファイルに何も書き込みません。</translation>
    </message>
    <message>
        <source>default: %1</source>
        <translation>既定: %1</translation>
    </message>
    <message>
        <source>every other port</source>
        <translation>それ以外のすべてのポート</translation>
    </message>
    <message>
        <source>builtin-baseline of vcpkg.json</source>
        <translation>vcpkg.json の builtin-baseline</translation>
    </message>
    <message>
        <source>overlay ports</source>
        <translation>オーバーレイポート</translation>
    </message>
    <message>
        <source>overlay triplets</source>
        <translation>オーバーレイトリプレット</translation>
    </message>
    <message>
        <source>the &quot;vcpkg-configuration&quot; of vcpkg.json</source>
        <translation>vcpkg.json の &quot;vcpkg-configuration&quot;</translation>
    </message>
    <message>
        <source>none declared: the tool&apos;s own registry</source>
        <translation>宣言なし: ツール自身のレジストリ</translation>
    </message>
    <message>
        <source>Registries (%1)</source>
        <translation>レジストリ (%1)</translation>
    </message>
    <message>
        <source>&quot;default-registry&quot; of %1</source>
        <translation>%1 の &quot;default-registry&quot;</translation>
    </message>
</context>
<context>
    <name>UIRegistryBaselineDialog</name>
    <message>
        <source>Update the registry&apos;s baseline</source>
        <translation>レジストリのベースラインを更新</translation>
    </message>
    <message>
        <source>Dependency</source>
        <translation>依存</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>現在</translation>
    </message>
    <message>
        <source>After</source>
        <translation>移動後</translation>
    </message>
    <message>
        <source>Move baseline</source>
        <translation>ベースラインを移動</translation>
    </message>
    <message>
        <source>not in it</source>
        <translation>含まれない</translation>
    </message>
    <message>
        <source>gone from it</source>
        <translation>なくなる</translation>
    </message>
    <message numerus="yes">
        <source>%1 → %2: %n of the project&apos;s dependencies from this registry change, </source>
        <translation>
            <numerusform>%1 → %2: このレジストリから来るプロジェクトの依存のうち %n 件が変わり、</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n stay as they are.</source>
        <translation>
            <numerusform>%n 件はそのままです。</numerusform>
        </translation>
    </message>
    <message>
        <source>The present baseline is no commit of the registry: every version shows as new.</source>
        <translation>現在のベースラインはレジストリのコミットではありません: すべてのバージョンを新規として表示します。</translation>
    </message>
    <message>
        <source>%1, baseline %2</source>
        <translation>%1、ベースライン %2</translation>
    </message>
    <message>
        <source>The baseline is the newest commit already (%1).</source>
        <translation>ベースラインは既に最新のコミットです (%1)。</translation>
    </message>
    <message>
        <source>Written to %1. vcpkg reads it…</source>
        <translation>%1 に書き込みました。vcpkg が読んでいます…</translation>
    </message>
    <message>
        <source>The baseline is moved, and vcpkg plans the project with it.</source>
        <translation>ベースラインを移動しました。vcpkg はそれでプロジェクトを計画できます。</translation>
    </message>
    <message>
        <source>The baseline is moved, but vcpkg could not plan the project:</source>
        <translation>ベースラインを移動しましたが、vcpkg はプロジェクトを計画できませんでした:</translation>
    </message>
</context>
<context>
    <name>ListCounts</name>
    <message>
        <source>port</source>
        <translation>ポート</translation>
    </message>
    <message>
        <source>ports</source>
        <translation>ポート</translation>
    </message>
    <message>
        <source>package</source>
        <translation>パッケージ</translation>
    </message>
    <message>
        <source>packages</source>
        <translation>パッケージ</translation>
    </message>
    <message>
        <source>triplet</source>
        <translation>トリプレット</translation>
    </message>
    <message>
        <source>triplets</source>
        <translation>トリプレット</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 of %2 %3</source>
        <translation>%2 %3 中 %1</translation>
    </message>
    <message>
        <source>%1 ticked</source>
        <translation>%1 件にチェック</translation>
    </message>
    <message>
        <source>%1 unticked for removal</source>
        <translation>%1 件のチェックを外して削除予定</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> ほか %1 件</translation>
    </message>
    <message>
        <source>%1, %2 hidden by the filter: %3</source>
        <translation>%1、うち %2 件はフィルターで非表示: %3</translation>
    </message>
</context>
<context>
    <name>PortSupport</name>
    <message>
        <source>%1 cannot be built for %2: it supports %3</source>
        <translation>%1 は %2 向けにはビルドできません: サポートするのは %3</translation>
    </message>
</context>
<context>
    <name>DebugFold</name>
    <message>
        <source>1 debug line of the program's own query, not shown</source>
        <translation>プログラム自身の問い合わせのデバッグ行 1 行は表示していません</translation>
    </message>
    <message>
        <source>%1 debug lines of the program's own query, not shown</source>
        <translation>プログラム自身の問い合わせのデバッグ行 %1 行は表示していません</translation>
    </message>
</context>
<context>
    <name>AboutInfo</name>
    <message>
        <source>MIT License</source>
        <translation>MIT ライセンス</translation>
    </message>
    <message>
        <source>SIL Open Font License 1.1</source>
        <translation>SIL Open Font License 1.1</translation>
    </message>
    <message>
        <source>the icons: its font, embedded in the program</source>
        <translation>アイコン: そのフォントをプログラムに埋め込み</translation>
    </message>
    <message>
        <source>GNU Lesser General Public License 3.0</source>
        <translation>GNU 劣等一般公衆利用許諾書 3.0 (LGPL-3.0)</translation>
    </message>
    <message>
        <source>the window and everything in it, linked dynamically</source>
        <translation>ウィンドウとその中のすべて (動的リンク)</translation>
    </message>
    <message>
        <source>BSD 2-Clause License</source>
        <translation>BSD 2 条項ライセンス</translation>
    </message>
    <message>
        <source>the system's secret store on Linux</source>
        <translation>Linux のシステムのシークレットストア</translation>
    </message>
    <message>
        <source>GPL 3.0 with the GCC Runtime Library Exception 3.1; MIT License</source>
        <translation>GPL 3.0 と GCC ランタイムライブラリ例外 3.1、MIT ライセンス</translation>
    </message>
    <message>
        <source>the C++ runtime of the Windows package</source>
        <translation>Windows パッケージの C++ ランタイム</translation>
    </message>
</context>
<context>
    <name>UIAboutDialog</name>
    <message>
        <source>About tarnwick</source>
        <translation>tarnwick について</translation>
    </message>
    <message>
        <source>vcpkg has not answered yet</source>
        <translation>vcpkg はまだ応答していません</translation>
    </message>
    <message>
        <source>A desktop window for vcpkg, the C++ package manager.</source>
        <translation>C++ パッケージマネージャー vcpkg のデスクトップウィンドウ。</translation>
    </message>
    <message>
        <source>Free software under the %1.</source>
        <translation>%1 のフリーソフトウェアです。</translation>
    </message>
    <message>
        <source>Runs on Qt %1</source>
        <translation>Qt %1 で動作</translation>
    </message>
    <message>
        <source>The tool: %1</source>
        <translation>ツール: %1</translation>
    </message>
    <message>
        <source>It carries or links these works of others, each under its own license:</source>
        <translation>次の他者の著作物を同梱またはリンクしています (それぞれのライセンスに従います):</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>著作物</translation>
    </message>
    <message>
        <source>License</source>
        <translation>ライセンス</translation>
    </message>
    <message>
        <source>For</source>
        <translation>用途</translation>
    </message>
    <message>
        <source>tarnwick's license</source>
        <translation>tarnwick のライセンス</translation>
    </message>
</context>
</TS>
