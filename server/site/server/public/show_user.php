<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>Player - Morvanti Games</title></head>
<body>
<h1>Player</h1>
<p>Player pages are not kept on this server; the lobby shows what it knows of a player.</p>
<p><a href="/">Morvanti Games</a></p>
</body></html>
