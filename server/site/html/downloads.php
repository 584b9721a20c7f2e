<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>Downloads - Morvanti Games</title></head>
<body>
<h1>Downloads</h1>
<p><a href="/download/">The downloads of this server</a>.</p>
<p><a href="/">Morvanti Games</a></p>
</body></html>
