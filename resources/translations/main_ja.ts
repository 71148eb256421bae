<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>UIMainWindow</name>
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
</context>
<context>
    <name>UIMainStatusBar</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>テキストラベル</translation>
    </message>
</context>
<context>
    <name>UIInstallPackage</name>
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
</context>
<context>
    <name>UIAvailablePackages</name>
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
</context>
<context>
    <name>UITripletList</name>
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
</context>
</TS>
