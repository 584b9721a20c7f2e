<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>Tournaments - Morvanti Games</title></head>
<body>
<h1>Tournaments</h1>
<p>This server runs no tournaments.</p>
<p><a href="/">Morvanti Games</a></p>
</body></html>
